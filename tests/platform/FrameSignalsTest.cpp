// What a sleeping window asks of the engine: does it want frames, and when is the next event.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EngineFixture.h"
#include "platform/ImagePicker.h"
#include "platform/Sequence.h"

namespace th::test {
namespace {

// Checks the two answers a sleeping window goes by: whether the engine wants frames now, and how
// many real seconds remain until something is due. The two sequences here stand for the opposite
// cases, one long timed wait that lets the window sleep and one that asks for each next frame. The
// tests mostly read the answers right after a change, before another step can use it up.
Sequence waitLong(double s) {
    co_await wait(s);
}
// Has no end of its own, so a test has to stop it through its handle.
Sequence loop() {
    for (;;) {
        co_await nextFrame();
    }
}

using FrameSignalsTest = EngineFixture;

TEST_F(FrameSignalsTest, IdleScreenWantsNoFramesAndHasNoEvent) {
    openWithHost();
    frames(3);
    EXPECT_FALSE(engine.wantsFrames());
    // Infinity stands for no event at all.
    EXPECT_TRUE(std::isinf(engine.secondsUntilNextEvent()));
}

TEST_F(FrameSignalsTest, TimedWaitsAndCallsGiveTheNextEventInRealSeconds) {
    Host& host = openWithHost();
    frames(2);
    host.startSequence(waitLong(2.0));
    host.invoke("soon", 0.5, [] {});
    EXPECT_FALSE(engine.wantsFrames());
    // The nearer of 2.0 and 0.5 counts. With the call cancelled and time at half speed, 2.0 game
    // seconds take 4.0 real ones; at speed 0 the wait cannot end.
    EXPECT_NEAR(engine.secondsUntilNextEvent(), 0.5, 1e-9);
    host.cancelInvoke("soon");
    engine.time().setTimeScale(0.5);
    EXPECT_NEAR(engine.secondsUntilNextEvent(), 4.0, 1e-9);
    engine.time().setTimeScale(0.0);
    EXPECT_TRUE(std::isinf(engine.secondsUntilNextEvent()));
}

TEST_F(FrameSignalsTest, FrameByFrameSequencesAndAskingComponentsWantFrames) {
    Host& host = openWithHost();
    frames(2);
    const SequenceHandle h = host.startSequence(loop());
    EXPECT_TRUE(engine.wantsFrames());
    host.stopSequence(h);
    frames(2);
    EXPECT_FALSE(engine.wantsFrames());
    host.setWantsEveryFrame(true);
    EXPECT_TRUE(engine.wantsFrames());
    // An inactive object's component no longer counts, though its request was not withdrawn.
    host.gameObject().setActive(false);
    EXPECT_FALSE(engine.wantsFrames());
}

TEST_F(FrameSignalsTest, PendingInputOrLoadWantsAFrame) {
    openWithHost();
    frames(2);
    engine.postEvent(InputEvent::backDown());
    EXPECT_TRUE(engine.wantsFrames());
    frames(1);
    // The press shows for one frame, while backHeld lasts until the key comes up.
    EXPECT_TRUE(engine.input().backPressedThisFrame());
    frames(1);
    EXPECT_FALSE(engine.input().backPressedThisFrame());
    EXPECT_TRUE(engine.input().backHeld());
    engine.postEvent(InputEvent::backUp());
    frames(1);
    EXPECT_TRUE(engine.input().backReleasedThisFrame());
    EXPECT_FALSE(engine.input().backHeld());
}

// A file dropped on the window, or a desktop chooser's answer on its way, is taken in by the
// next frames however still the screen is.
TEST_F(FrameSignalsTest, AFileDroppedOnTheWindowWantsAFrame) {
    openWithHost();
    frames(2);
    ASSERT_FALSE(engine.wantsFrames());
    std::string got;
    engine.services().imagePicker().onFileDropped.add(
        [&got](const std::string& path) { got = path; });
    engine.services().imagePicker().fileDropped("/pictures/me.png");
    // The drop itself delivers nothing yet; the path reaches the listener in the step below.
    EXPECT_TRUE(engine.wantsFrames());
    frames(1);
    EXPECT_EQ(got, "/pictures/me.png");
    EXPECT_FALSE(engine.wantsFrames());
}

}  // namespace
}  // namespace th::test
