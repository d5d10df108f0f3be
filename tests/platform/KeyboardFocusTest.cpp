// The keyboard focus: reading order, the highlight, pressing, and a panel that covers the rest.
#include "platform/KeyboardFocus.h"

#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/InputEvent.h"
#include "platform/Slider.h"
#include "platform/Toggle.h"

namespace th::test {
namespace {

// Walks a small screen by keys alone and watches where the focus lands and what gets pressed.
// SetUp builds buttons, a slider, a hidden button and a shut panel, then attaches KeyboardFocus
// with its preferred starting controls. Tests send one key per frame through key, read the focused
// control's name through on, and find the presses in order in the shared pressed string.
class KeyboardFocusTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        open("Test", [this](Engine& e) {
            // Made out of reading order on purpose: two rows, the slider below them.
            button(e, "Right", {300, 200}, nullptr);
            button(e, "Left", {-300, 210}, nullptr);
            button(e, "Low", {0, -100}, nullptr);
            GameObject& s = e.createObject("Slider");
            s.setSize({400, 60});
            s.setLocalPosition({0, -300, 0});
            auto& slider = s.addComponent<Slider>();
            slider.setWholeNumbers(true);
            slider.setRange(0, 100);
            // An inactive button that must not turn up in the walk, as the expected order below
            // leaves it out.
            GameObject& hidden = e.createObject("Hidden");
            hidden.setSize({100, 100});
            hidden.addComponent<Button>();
            hidden.setActive(false);
            // A panel over everything, shut until a test opens it.
            GameObject& panel = e.createObject("Panel");
            panel.setSortingOrder(100);
            panel.setSize({1920, 1080});
            panel.addComponent<Image>();
            button(e, "PanelNo", {200, 0}, &panel);
            button(e, "PanelYes", {-200, 0}, &panel);
            panel.setActive(false);
            // The names preferred as starting points. With the panel shut the focus starts on Low;
            // with it open, on PanelNo.
            KeyboardFocus::attach(e, {"PanelNo", "Low"});
        });
        focus = engine.find(KeyboardFocus::kObjectName)->getComponent<KeyboardFocus>();
    }
    // Makes a button that writes its name and a space into pressed. The name is captured by value
    // because the handler outlives this call.
    void button(Engine& e, const std::string& name, Vec2 at, GameObject* parent) {
        GameObject& o = e.createObject(name, parent);
        o.setSize({200, 100});
        o.setLocalPosition({at.x, at.y, 0});
        o.addComponent<Button>().onPress.add([this, name] { pressed += name + " "; });
    }
    // One key per frame, so that each move is finished before the next key or the check.
    void key(Key k) {
        engine.postEvent(InputEvent::keyDown(k));
        frames(1);
    }
    [[nodiscard]] std::string on() const {
        return focus->focused() == nullptr ? "none" : focus->focused()->gameObject().name();
    }

    KeyboardFocus* focus = nullptr;
    std::string pressed;
};

TEST_F(KeyboardFocusTest, TabWalksTheReachableControlsInReadingOrderAndWrapsAround) {
    frames(1);
    EXPECT_FALSE(focus->highlightShown());
    key(Key::Tab);  // the first key shows the focus where it starts
    EXPECT_TRUE(focus->highlightShown());
    EXPECT_EQ(on(), "Low");
    std::string walk;
    for (int i = 0; i < 4; ++i) {
        key(Key::Tab);
        walk += on() + " ";
    }
    // From Low the walk goes down to Slider, wraps to the top row, Left then Right, and returns to
    // Low after four steps.
    EXPECT_EQ(walk, "Slider Left Right Low ");
    // Up goes back from Low to Right, and the key after it from Right to Left.
    key(Key::Up);
    key(Key::Left);  // Left on a button moves back as well
    EXPECT_EQ(on(), "Left");
    EXPECT_EQ(pressed, "");
}

TEST_F(KeyboardFocusTest, TheFrameSurroundsTheFocusedControl) {
    key(Key::Tab);
    GameObject& frame = *focus->frame;
    ASSERT_TRUE(frame.activeInHierarchy());
    const Rect target = engine.find("Low")->worldBounds();
    const Rect top = frame.child(0).worldBounds();
    const Rect left = frame.child(2).worldBounds();
    // The strips lie outside the control, above its top and left of its left side, and reach at
    // least to its far ends, so the frame has no gap at the corners checked.
    EXPECT_GT(top.bottom, target.top);
    EXPECT_LT(left.right, target.left);
    EXPECT_LE(left.bottom, target.bottom);
    EXPECT_GE(top.right, target.right);
    // A press of the pointer hides it until the next key.
    engine.postEvent(InputEvent::pointerDown({800, 500}));
    // The point is off every control, so it is the press itself that hides the frame and not a
    // change of focus.
    engine.postEvent(InputEvent::pointerUp({800, 500}));
    frames(1);
    EXPECT_FALSE(frame.activeInHierarchy());
}

TEST_F(KeyboardFocusTest, EnterAndSpacePressTheFocusedButtonAndEnterAloneTheStartingOne) {
    key(Key::Enter);
    EXPECT_EQ(pressed, "Low ") << "Enter with no highlight presses where the focus starts";
    key(Key::Tab);
    key(Key::Tab);
    // Enter already counted as the first key, so the two Tabs go from Low to Slider and on to
    // Left. Had the first Tab just shown the focus, Space would have met the slider.
    key(Key::Space);
    EXPECT_EQ(pressed, "Low Left ");
}

TEST_F(KeyboardFocusTest, LeftAndRightMoveAFocusedSlider) {
    key(Key::Tab);
    key(Key::Tab);
    ASSERT_EQ(on(), "Slider");
    auto* slider = engine.find("Slider")->getComponent<Slider>();
    key(Key::Right);
    key(Key::Right);
    // Each key moves this 0 to 100 slider by 5: 0, 5, 10, then back to 5. Down still moves the
    // focus, so the keyboard can leave a slider.
    EXPECT_FLOAT_EQ(slider->value(), 10.0F);
    key(Key::Left);
    EXPECT_FLOAT_EQ(slider->value(), 5.0F);
    key(Key::Down);
    EXPECT_EQ(on(), "Left");
}

TEST_F(KeyboardFocusTest, APanelTakesTheFocusAndGivesItBackWhenItCloses) {
    key(Key::Tab);
    key(Key::Tab);
    key(Key::Tab);
    ASSERT_EQ(on(), "Left");
    // Opening the panel takes the focus on the next frame without any key.
    engine.findIncludingInactive("Panel")->setActive(true);
    frames(1);
    EXPECT_EQ(on(), "PanelNo") << "the panel's preferred answer";
    key(Key::Tab);
    // PanelYes at x -200 comes first in reading order and PanelNo at 200 second, so a Tab from
    // PanelNo wraps to PanelYes.
    EXPECT_EQ(on(), "PanelYes") << "wraps among the panel's buttons only";
    key(Key::Tab);
    EXPECT_EQ(on(), "PanelNo");
    engine.findIncludingInactive("Panel")->setActive(false);
    frames(1);
    // The focus returns to where it was before the panel, not to the preferred Low.
    EXPECT_EQ(on(), "Left");
}

TEST_F(KeyboardFocusTest, ToggleIsPressedByTheKeysToo) {
    frames(1);
    // Made while the screen is running, so this also shows that a control added later joins the
    // walk. At y 450 it comes before Left and Right.
    GameObject& t = engine.createObject("Switch");
    t.setSize({100, 100});
    t.setLocalPosition({0, 450, 0});
    auto& toggle = t.addComponent<Toggle>();
    frames(1);
    key(Key::Tab);  // starts on Low, the preferred one
    key(Key::Tab);
    key(Key::Tab);  // the top row, first in reading order, after a wrap
    ASSERT_EQ(on(), "Switch");
    key(Key::Enter);
    EXPECT_TRUE(toggle.isOn());
}

}  // namespace
}  // namespace th::test
