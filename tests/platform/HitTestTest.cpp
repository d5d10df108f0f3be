// Hit testing and pointer routing: topmost interactable control, blocking groups, clipping.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/Button.h"
#include "platform/HitTest.h"
#include "platform/Image.h"
#include "platform/OpacityGroup.h"
#include "platform/ScrollView.h"
#include "platform/Toggle.h"

namespace th::test {
namespace {

// Builds a small stack of controls around the origin and checks which one a point or a tap
// reaches. A 400-wide button lies at the back, a 100-wide one in front of it, and a 50-wide
// picture sits on the front one as its child. Direct queries return the object hit and the control
// that would take the press. Taps go through the event queue instead, and each button adds its
// name to one shared string, so the string shows who was pressed and in what order.
class HitTestTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        open("Test", [this](Engine& e) {
            GameObject& back = e.createObject("back");
            back.setSize({400, 400});
            back.addComponent<Button>().onPress.add([this] { pressed += "back,"; });
            GameObject& front = e.createObject("front");
            front.setSize({100, 100});
            front.addComponent<Button>().onPress.add([this] { pressed += "front,"; });
            GameObject& picture = e.createObject("picture", &front);
            picture.setSize({50, 50});
            picture.addComponent<Image>();
        });
    }

    Hit at(Vec2 p) { return HitTest::at(engine.scene(), p); }
    void tapAt(Vec2 p) {
        engine.postEvent(InputEvent::pointerDown(p));
        engine.postEvent(InputEvent::pointerUp(p));
        frames(1);
    }

    std::string pressed;
};

TEST_F(HitTestTest, LaterSiblingOnTopWinsAndChildrenGoToTheirControl) {
    EXPECT_EQ(at({0, 0}).object, engine.find("picture"));
    // The picture is no control itself, so the press goes to the button on its parent.
    EXPECT_EQ(at({0, 0}).control, engine.find("front")->getComponent<Control>());
    EXPECT_EQ(at({150, 150}).object, engine.find("back"));
    // The back button reaches only 200 from the centre, so this point is outside everything.
    EXPECT_EQ(at({300, 300}).object, nullptr);
    tapAt({0, 0});
    tapAt({150, 0});
    EXPECT_EQ(pressed, "front,back,");
}

TEST_F(HitTestTest, InactiveAndDisabledObjectsAreSkipped) {
    // This takes the picture out as well, since it is a child of the front button.
    engine.find("front")->setActive(false);
    EXPECT_EQ(at({0, 0}).object, engine.find("back"));
    engine.find("back")->getComponent<Button>()->setEnabled(false);
    EXPECT_EQ(at({0, 0}).object, nullptr);
}

// The hit still names the object but gives no control. The press must stop there and not fall
// through to the back button.
TEST_F(HitTestTest, NonInteractableControlAbsorbsThePress) {
    engine.find("front")->getComponent<Button>()->setInteractable(false);
    const Hit hit = at({0, 0});
    EXPECT_EQ(hit.object, engine.find("picture"));
    EXPECT_EQ(hit.control, nullptr);
    tapAt({0, 0});
    EXPECT_EQ(pressed, "");
}

TEST_F(HitTestTest, BlockingOpacityGroupStopsEverythingBeneath) {
    // Created last, so it lies over the other roots. It has no image or button, so it is the group
    // that stops the tap at the centre.
    GameObject& quit = engine.createObject("QuitCanvas");
    quit.setSize({1920, 1080});
    OpacityGroup& group = quit.addComponent<OpacityGroup>();
    GameObject& yes = engine.createObject("Yes", &quit);
    yes.setSize({100, 50});
    yes.setLocalPosition({300, 0, 0});
    yes.addComponent<Button>().onPress.add([this] { pressed += "yes,"; });

    tapAt({0, 0});
    tapAt({300, 0});
    EXPECT_EQ(pressed, "yes,");

    group.setAlpha(0.0F);
    group.setInteractable(false);
    group.setBlocksRaycasts(false);
    // The centre tap now reaches the front button again. The tap at 300 presses nothing, because
    // the group is off and the back button ends at 200.
    tapAt({0, 0});
    tapAt({300, 0});
    EXPECT_EQ(pressed, "yes,front,");
}

TEST_F(HitTestTest, NonInteractableGroupMakesItsControlsInert) {
    GameObject& panel = engine.createObject("panel");
    panel.addComponent<OpacityGroup>().setInteractable(false);
    GameObject& b = engine.createObject("b", &panel);
    b.setSize({10, 10});
    b.addComponent<Button>();
    EXPECT_EQ(at({0, 0}).object, &b);
    EXPECT_EQ(at({0, 0}).control, nullptr);
}

TEST_F(HitTestTest, PressNeedsDownAndUpOnTheSameControl) {
    engine.postEvent(InputEvent::pointerDown({0, 0}));
    // The release lands on the back button, 150 from the centre, while the press began on the
    // front one, so neither is pressed.
    engine.postEvent(InputEvent::pointerUp({150, 0}));
    frames(1);
    EXPECT_EQ(pressed, "");
}

TEST_F(HitTestTest, TurnedObjectIsHitWhereItIsDrawnAndAnEdgeOnCardNotAtAll) {
    GameObject& bar = engine.createObject("bar");
    bar.setSize({200, 10});
    bar.setLocalPosition({600, 0, 0});
    bar.addComponent<Image>();
    // The bar spans x from 500 to 700 here. After the quarter turn it spans only 595 to 605, but y
    // from -100 to 100, so 680 misses and a point 80 up hits.
    EXPECT_EQ(at({680, 0}).object, &bar);
    bar.setRotationZ(90.0F);
    EXPECT_EQ(at({680, 0}).object, nullptr);
    EXPECT_EQ(at({600, 80}).object, &bar);
    // Seen edge-on the bar has no width on screen, so even its centre misses.
    bar.setLocalRotation(Quaternion::fromEulerDegrees({0, 90, 0}));
    EXPECT_EQ(at({600, 0}).object, nullptr);
}

TEST_F(HitTestTest, ScrollViewClipsItsContent) {
    GameObject& view = engine.createObject("view");
    view.setSize({100, 100});
    view.setLocalPosition({600, 0, 0});
    GameObject& content = engine.createObject("content", &view);
    content.setSize({100, 300});
    // Keeps the content's own picture from answering, so only the row can be hit inside the view.
    content.addComponent<Image>().setRaycastTarget(false);
    ScrollView& scroll = view.addComponent<ScrollView>();
    scroll.setContent(&content);
    GameObject& row = engine.createObject("row", &content);
    row.setSize({100, 20});
    row.setLocalPosition({0, -120, 0});
    row.addComponent<Toggle>();
    // At the top the row lies below the view and cannot be hit.
    const Vec2 rowCentre = HitTest::centreOf(row);
    EXPECT_LT(rowCentre.y, -50.0F);
    EXPECT_EQ(at(rowCentre).object, nullptr);
    // Zero is the bottom of the content. Its lower edge at -150 then meets the view's at -50,
    // which lifts the content by 100 and puts the row at -20, inside the view.
    scroll.setVerticalNormalizedPosition(0.0F);
    EXPECT_EQ(at(HitTest::centreOf(row)).object, &row);
}

}  // namespace
}  // namespace th::test
