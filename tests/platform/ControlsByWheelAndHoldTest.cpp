// The wheel on a slider, a held repeating button, and the wheel passed on from a button.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/Button.h"
#include "platform/InputEvent.h"
#include "platform/Slider.h"

namespace th::test {
namespace {

// Adds up the notches given to the area around a button.
class WheelArea final : public Cloneable<WheelArea, Control> {
  public:
    float notches = 0.0F;
    bool wheel(float n) override {
        notches += n;
        return true;
    }
};

// Lays out a slider and, apart from it, a button inside a wheel area. The slider spans y 270 to
// 330, the area y -100 to 100 and the button 50 units each way from the origin, so a wheel at (0,
// 300) meets the slider and one at (0, 0) the button.
class ControlsByWheelAndHoldTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        open("Test", [](Engine& e) {
            GameObject& s = e.createObject("slider");
            s.setSize({400, 60});
            s.setLocalPosition({0, 300, 0});
            s.addComponent<Slider>();
            GameObject& around = e.createObject("area");
            around.setSize({600, 200});
            around.addComponent<WheelArea>();
            GameObject& b = e.createObject("button", &around);
            b.setSize({100, 100});
            b.addComponent<Button>();
        });
        slider = engine.find("slider")->getComponent<Slider>();
        button = engine.find("area/button")->getComponent<Button>();
        area = engine.find("area")->getComponent<WheelArea>();
        button->onPress.add([this] { ++presses; });
    }
    // Posted events wait for the next step, so one frame is run before a test looks at the result.
    void post(InputEvent e) {
        engine.postEvent(std::move(e));
        frames(1);
    }

    Slider* slider = nullptr;
    Button* button = nullptr;
    WheelArea* area = nullptr;
    int presses = 0;
};

TEST_F(ControlsByWheelAndHoldTest, TheWheelStepsAWholeNumberSliderInRoundSteps) {
    struct Case {
        bool whole;
        float max;
        float step;
    };
    // The expected steps fit a twentieth of the range, rounded down to 1, 2 or 5 times a power of
    // ten. 1000 to 10000 gives 9000 / 20 = 450, hence 200; a whole-number range of 10 gives 0.5,
    // raised to 1.
    for (const Case c : {Case{true, 10000, 200}, Case{false, 50000, 2000}, Case{true, 1010, 1},
                         Case{false, 1001, 0.05F}, Case{true, 3000, 100}}) {
        SCOPED_TRACE(c.max);
        slider->setWholeNumbers(c.whole);
        slider->setRange(1000, c.max);
        slider->setValue(1000);
        EXPECT_FLOAT_EQ(slider->wheelStep(), c.step);
    }
    slider->setWholeNumbers(true);
    slider->setRange(1000, 10000);
    slider->setValue(1000);
    post(InputEvent::wheel({0, 300}, 3.0F));
    // Three notches of 200 from 1000 make 1600. Ten notches down would reach -400 and stop at
    // 1000.
    EXPECT_FLOAT_EQ(slider->value(), 1600.0F);
    post(InputEvent::wheel({0, 300}, -10.0F));
    EXPECT_FLOAT_EQ(slider->value(), 1000.0F) << "held at the bottom of the range";
    slider->setInteractable(false);
    // Turned upwards, as the value sits at its minimum and a turn down would change nothing
    // anyway.
    post(InputEvent::wheel({0, 300}, 3.0F));
    EXPECT_FLOAT_EQ(slider->value(), 1000.0F);
}

TEST_F(ControlsByWheelAndHoldTest, AButtonPassesTheWheelToTheControlItSitsIn) {
    post(InputEvent::wheel({0, 0}, 2.0F));
    EXPECT_FLOAT_EQ(area->notches, 2.0F);
    EXPECT_EQ(presses, 0);
}

TEST_F(ControlsByWheelAndHoldTest, AHeldRepeatingButtonRepeatsInRealTimeEvenWithTheClockFrozen) {
    button->setRepeats(true);
    engine.time().setTimeScale(0.0);
    engine.postEvent(InputEvent::pointerDown({0, 0}));
    frames(1);
    EXPECT_EQ(presses, 1) << "acts as it goes down";
    EXPECT_TRUE(button->wantsEveryFrame()) << "a sleeping window must keep stepping";
    // Nine frames, ten with the one of the press: 0.33 s, short of the first repeat at 0.4.
    seconds(0.3);
    EXPECT_EQ(presses, 1) << "nothing before the delay";
    seconds(0.7);  // 1.03 s held: repeats at 0.4, 0.5 ... 1.0
    // One press on the way down and seven repeats from 0.4 to 1.0.
    EXPECT_EQ(presses, 8);
    post(InputEvent::pointerUp({0, 0}));
    EXPECT_EQ(presses, 8) << "the release adds nothing";
    EXPECT_FALSE(button->wantsEveryFrame());
    seconds(1.0);
    EXPECT_EQ(presses, 8);
}

TEST_F(ControlsByWheelAndHoldTest, ARepeatingButtonPausesWhileThePointerIsOffIt) {
    button->setRepeats(true);
    engine.postEvent(InputEvent::pointerDown({0, 0}));
    frames(1);
    post(InputEvent::pointerMove({250, 0}));  // still down, off the button
    seconds(1.0);
    EXPECT_EQ(presses, 1);
    // Released off the button, this adds no press, which is why the tap below brings the count to
    // 2.
    post(InputEvent::pointerUp({250, 0}));
    // A tap and a press from code are one press each.
    engine.postEvent(InputEvent::pointerDown({0, 0}));
    post(InputEvent::pointerUp({0, 0}));
    EXPECT_EQ(presses, 2);
    button->press();
    EXPECT_EQ(presses, 3);
}

}  // namespace
}  // namespace th::test
