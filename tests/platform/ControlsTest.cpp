// Display elements and controls: labels, toggles, sliders, text fields and animation controllers.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/Animator.h"
#include "platform/Label.h"
#include "platform/OpacityGroup.h"
#include "platform/Slider.h"
#include "platform/TextInput.h"
#include "platform/Toggle.h"

namespace th::test {
namespace {

// Runs each control on one 200 by 40 object centred at the origin, on a screen the fixture has
// just opened. Some tests call the control directly. Others post input events or step frames, so
// that the effect has to travel through the engine. Listeners write into local variables, which
// lets a test check both the final state and how often a change was announced.
class ControlsTest : public EngineFixture {
  protected:
    void SetUp() override {
        // The base set-up comes first, so that log capture is already on when the screen is built.
        EngineFixture::SetUp();
        open("Test", [](Engine& e) { e.createObject("o").setSize({200, 40}); });
        object = engine.find("o");
    }
    GameObject* object = nullptr;
};

TEST_F(ControlsTest, LabelRevisionMovesOnlyWhenTextOrStyleChanges) {
    Label& label = object->addComponent<Label>();
    label.setText("Day 1");
    const auto r = label.revision();
    label.setText("Day 1");
    // Writing back the current text or size must not count as a change.
    label.setFontSize(label.fontSize());
    EXPECT_EQ(label.revision(), r);
    label.setText("Day 2");
    EXPECT_GT(label.revision(), r);
    const auto r2 = label.revision();
    label.setColor(Color{1, 0, 0, 1});
    EXPECT_GT(label.revision(), r2);
}

TEST_F(ControlsTest, ToggleFlipsOnPressShowsItsGraphicAndNotifies) {
    Toggle& toggle = object->addComponent<Toggle>();
    GameObject& tick = engine.createObject("tick", object);
    // Attaching the graphic applies the toggle's state at once, so the tick is hidden before any
    // press.
    toggle.setGraphic(&tick);
    EXPECT_FALSE(tick.activeSelf());
    std::vector<bool> seen;
    toggle.onChange.add([&seen](bool on) { seen.push_back(on); });
    toggle.press();
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(tick.activeSelf());
    // None of these steps may notify: the toggle is already on, then the second argument silences
    // the change to off, then the press meets a control that is not interactable. That leaves only
    // the first press in the record.
    toggle.setIsOn(true);
    toggle.setIsOn(false, false);
    toggle.setInteractable(false);
    toggle.press();
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(seen, (std::vector<bool>{true}));
}

TEST_F(ControlsTest, SliderClampsRoundsAndFollowsTheDrag) {
    Slider& slider = object->addComponent<Slider>();
    slider.setRange(100, 1000);
    slider.setWholeNumbers(true);
    std::vector<float> seen;
    // Listening starts after the range is set, so the record holds only what the calls below
    // cause.
    slider.onChange.add([&seen](float v) { seen.push_back(v); });
    slider.setValue(5000);
    EXPECT_EQ(slider.value(), 1000.0F);
    slider.setValue(250.4F);
    EXPECT_EQ(slider.value(), 250.0F);
    // Halfway along the range is 100 + 0.5 * 900 = 550.
    slider.drag({0, 0});  // the middle of a 200-wide slider at the origin
    EXPECT_EQ(slider.value(), 550.0F);
    // Rounds to 550, which is already the value, so no fourth notification follows.
    slider.setValue(550.2F);
    EXPECT_EQ(seen, (std::vector<float>{1000.0F, 250.0F, 550.0F}));
    EXPECT_NEAR(slider.normalizedValue(), 0.5F, 1e-6F);
}

TEST_F(ControlsTest, TextInputKeepsItsLimitInCharactersNotBytes) {
    TextInput& input = object->addComponent<TextInput>();
    input.setCharacterLimit(4);
    // Four characters are Z, o, ë and the space. In UTF-8 that is five bytes, so a limit counted
    // in bytes would have lost the space.
    input.setText("Zoë Smith");
    EXPECT_EQ(input.text(), "Zoë ");
    std::string ended;
    input.onEndEdit.add([&ended](const std::string& t) { ended = t; });
    input.press();
    // The first backspace takes the space, the second the whole two-byte ë rather than its last
    // byte.
    input.backspace();
    input.backspace();
    EXPECT_EQ(input.text(), "Zo");
    // Two places are free under the limit, so both é fit and the exclamation mark is dropped.
    input.typed("éé!");
    EXPECT_EQ(input.text(), "Zoéé");
    input.endEdit();
    EXPECT_EQ(ended, "Zoéé");
    EXPECT_FALSE(input.focused());
    input.typed("x");
    EXPECT_EQ(input.text(), "Zoéé");
}

TEST_F(ControlsTest, TypingReachesTheFieldThatWasTapped) {
    TextInput& input = object->addComponent<TextInput>();
    // Posted events wait in a queue until the next frame. The listener added below therefore still
    // hears the end of the edit, and tap, text and enter are all handled in order within one step.
    engine.postEvent(InputEvent::pointerDown({0, 0}));
    engine.postEvent(InputEvent::pointerUp({0, 0}));
    engine.postEvent(InputEvent::typed("Guest"));
    engine.postEvent(InputEvent::enter());
    std::string ended;
    input.onEndEdit.add([&ended](const std::string& t) { ended = t; });
    frames(1);
    EXPECT_EQ(ended, "Guest");
}

TEST_F(ControlsTest, AnimatorFadesInGameTimeAndTellsTheEngineWhileMoving) {
    OpacityGroup& group = object->addComponent<OpacityGroup>();
    Animator& animator = object->addComponent<Animator>();
    Tween fade;
    fade.parameter = "fadeIn";
    fade.seconds = 0.5F;
    animator.addTween(fade);
    frames(2);  // the start puts it at rest, and a change asks for one more frame
    EXPECT_EQ(group.alpha(), 0.0F);
    EXPECT_FALSE(engine.wantsFrames());
    animator.setBool("fadeIn", true);
    // The animator counts as moving as soon as the parameter changes, before any frame has run. A
    // sleeping window relies on this to wake up.
    EXPECT_TRUE(animator.isMoving());
    EXPECT_TRUE(engine.wantsFrames());
    // A quarter second rounds up to 8 frames, about 0.267 s of the 0.5 s fade, hence the wide
    // tolerance.
    seconds(0.25);
    EXPECT_NEAR(group.alpha(), 0.5F, 0.05F);
    engine.time().setTimeScale(0.0);
    seconds(1.0);
    EXPECT_NEAR(group.alpha(), 0.5F, 0.05F);
    engine.time().setTimeScale(1.0);
    // Nine more frames make 17 moving ones, about 0.567 s, which is past the end of the fade, so
    // alpha must be exactly 1.
    seconds(0.3);
    EXPECT_EQ(group.alpha(), 1.0F);
    EXPECT_FALSE(animator.isMoving());
    frames(2);
    EXPECT_FALSE(engine.wantsFrames());
}

TEST_F(ControlsTest, AnimatorSlidesBetweenItsTwoPlaces) {
    Animator& animator = object->addComponent<Animator>();
    Tween slide;
    slide.kind = Tween::Kind::Slide;
    slide.parameter = "open";
    slide.positionOff = {-800, 0, 0};
    slide.positionOn = {0, 0, 0};
    slide.seconds = 0.2F;
    animator.addTween(slide);
    // Set before the animator's first frame, so its start has to respect a value that is already
    // there.
    animator.setBool("open", true);
    seconds(0.5);
    EXPECT_EQ(object->localPosition(), (Vec3{0, 0, 0}));
    animator.setBool("open", false);
    seconds(0.5);
    EXPECT_EQ(object->localPosition(), (Vec3{-800, 0, 0}));
    EXPECT_FALSE(animator.getBool("open"));
    // A parameter that was never set reads as false.
    EXPECT_FALSE(animator.getBool("unknown"));
}

}  // namespace
}  // namespace th::test
