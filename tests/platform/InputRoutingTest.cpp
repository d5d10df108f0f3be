// Keys, the wheel, hover and the close button: where each one arrives in a frame.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/Control.h"
#include "platform/InputEvent.h"
#include "platform/TextInput.h"

namespace th::test {
namespace {

// A control that adds up the wheel notches it is given.
class WheelCounter final : public Cloneable<WheelCounter, Control> {
  public:
    float notches = 0.0F;
    bool wheel(float n) override {
        notches += n;
        return true;
    }
};

// Takes the close button's press while `asking` is set, as a quit question would.
class CloseAsker final : public Cloneable<CloseAsker> {
  public:
    // Cleared by the test to let a close request go through unclaimed.
    bool asking = true;
    int asked = 0;

  protected:
    void update() override {
        if (asking && engine().input().closeRequestedThisFrame()) {
            // The claim has to come in the same frame as the request: by the end of that step an
            // unclaimed one has turned into a quit.
            engine().claimClose();
            ++asked;
        }
    }
};

// Puts the three receivers apart, so a position picks one of them or none. The field spans x -150
// to 150 around y -300, the knob x 350 to 450 around y 0, and the asker needs no place as it reads
// the engine's input.
class InputRoutingTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        open("Test", [](Engine& e) {
            GameObject& f = e.createObject("field");
            f.setSize({300, 60});
            f.setLocalPosition({0, -300, 0});
            f.addComponent<TextInput>();
            GameObject& k = e.createObject("knob");
            k.setSize({100, 100});
            k.setLocalPosition({400, 0, 0});
            k.addComponent<WheelCounter>();
            e.createObject("asker").addComponent<CloseAsker>();
        });
        field = engine.find("field")->getComponent<TextInput>();
        knob = engine.find("knob")->getComponent<WheelCounter>();
        asker = engine.find("asker")->getComponent<CloseAsker>();
    }

    // Runs exactly one frame, so the "this frame" answers read afterwards belong to the event just
    // posted. A second step would clear them.
    void post(InputEvent e) {
        engine.postEvent(std::move(e));
        frames(1);
    }
    // Presses and releases on the field's middle within one frame, which is enough to give it the
    // focus.
    void focusField() {
        engine.postEvent(InputEvent::pointerDown({0, -300}));
        post(InputEvent::pointerUp({0, -300}));
        ASSERT_TRUE(field->focused());
    }

    TextInput* field = nullptr;
    WheelCounter* knob = nullptr;
    CloseAsker* asker = nullptr;
};

TEST_F(InputRoutingTest, AKeyIsAnEdgeOfTheFrameItWentDownIn) {
    post(InputEvent::keyDown(Key::Left));
    EXPECT_TRUE(engine.input().keyPressedThisFrame(Key::Left));
    EXPECT_FALSE(engine.input().keyPressedThisFrame(Key::Right));
    frames(1);
    EXPECT_FALSE(engine.input().keyPressedThisFrame(Key::Left));
}

TEST_F(InputRoutingTest, EnterCountsAsAKeyWhenNoFieldHasTheFocus) {
    post(InputEvent::enter());
    EXPECT_TRUE(engine.input().keyPressedThisFrame(Key::Enter));
}

// The focused field swallows the space. Enter ends the edit and is kept from the game as well, so
// one keystroke does not do two things; the next Enter finds no focus and gets through.
TEST_F(InputRoutingTest, AFocusedFieldTakesKeysAndEnterBeforeTheGame) {
    focusField();
    post(InputEvent::keyDown(Key::Space));
    EXPECT_FALSE(engine.input().anyKeyPressedThisFrame());
    post(InputEvent::enter());
    EXPECT_FALSE(engine.input().keyPressedThisFrame(Key::Enter)) << "Enter ended the edit";
    EXPECT_FALSE(field->focused());
    post(InputEvent::enter());
    EXPECT_TRUE(engine.input().keyPressedThisFrame(Key::Enter));
}

TEST_F(InputRoutingTest, TheWheelTurnsTheControlUnderThePointerOnly) {
    post(InputEvent::wheel({400, 0}, 2.0F));
    // This point lies on no control, so the knob stays at 2. The input still records the turn and
    // its place, and shows 5 and not 7 because the count is per frame.
    post(InputEvent::wheel({-400, 0}, 5.0F));
    EXPECT_FLOAT_EQ(knob->notches, 2.0F);
    EXPECT_FLOAT_EQ(engine.input().wheelThisFrame(), 5.0F);
    EXPECT_EQ(engine.input().wheelPosition(), (Vec2{-400, 0}));
}

TEST_F(InputRoutingTest, HoverMovesTheMouseWithoutPressing) {
    EXPECT_FALSE(engine.input().hoverSeen());
    post(InputEvent::pointerHover({120, 40}));
    EXPECT_EQ(engine.input().hoverPosition(), (Vec2{120, 40}));
    EXPECT_FALSE(engine.input().pointerHeld());
    // A mere hover is enough for the pointer to count as seen.
    EXPECT_TRUE(engine.input().hoverSeen());
}

// Until a pointer came over the window nothing lies under it; the wheel alone does not bring one.
TEST_F(InputRoutingTest, APointerIsThereOnceItPressesNotWhenOnlyTheWheelTurns) {
    post(InputEvent::wheel({400, 0}, 1.0F));
    EXPECT_FALSE(engine.input().hoverSeen());
    post(InputEvent::pointerDown({-300, 10}));
    // A touch or click brings a pointer without any hover before it, and its place becomes the
    // hover position.
    EXPECT_TRUE(engine.input().hoverSeen());
    EXPECT_EQ(engine.input().hoverPosition(), (Vec2{-300, 10}));
}

TEST_F(InputRoutingTest, AClaimedCloseKeepsTheGameAndAnUnclaimedOneQuits) {
    post(InputEvent::closeRequested());
    EXPECT_EQ(asker->asked, 1);
    // The asker took the request, so the engine goes on. With asking off, the same event ends in a
    // quit request one frame later.
    EXPECT_FALSE(engine.quitRequested());
    asker->asking = false;
    post(InputEvent::closeRequested());
    EXPECT_TRUE(engine.quitRequested());
}

TEST(KeyNames, RoundTripAndRefuseUnknownNames) {
    // Going there and back also catches two of these keys sharing a name, since a name can give
    // back just one of them. Keys outside the list are not covered, so a new one should be added.
    for (Key k : {Key::Left, Key::Right, Key::Up, Key::Down, Key::Home, Key::End, Key::Delete,
                  Key::Space, Key::Enter, Key::Tab, Key::SelectAll, Key::L}) {
        EXPECT_EQ(keyNamed(keyName(k)), k) << keyName(k);
    }
    // Names are matched with their case: "left" is not Key::Left. Unknown and empty names give
    // Key::None.
    EXPECT_EQ(keyNamed("left"), Key::None);
    EXPECT_EQ(keyNamed(""), Key::None);
}

}  // namespace
}  // namespace th::test
