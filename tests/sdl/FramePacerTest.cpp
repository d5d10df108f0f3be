// The window loop's timing: idle sleeps until input or the next timed event, motion runs frames.
#include "backends/sdl/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace th::test {
namespace {

constexpr double kFrame = 1.0 / 30.0;
constexpr double kMaxStep = 1.0 / 3.0;

FramePacer::Outlook idle() {
    return {false, kFrame, FramePacer::kForever};
}
FramePacer::Outlook moving() {
    return {true, kFrame, FramePacer::kForever};
}
FramePacer::Outlook waiting(double seconds) {
    return {false, kFrame, seconds};
}

TEST(FramePacerTest, IdleScreenSleepsUntilInput) {
    EXPECT_TRUE(std::isinf(FramePacer::sleepSeconds(idle(), 0.0)));
    EXPECT_FALSE(FramePacer::stepDue(idle(), 100.0, false));
    EXPECT_TRUE(FramePacer::stepDue(idle(), 0.001, true));
}

TEST(FramePacerTest, TimedEventWakesTheLoopWhenItFallsDue) {
    EXPECT_DOUBLE_EQ(FramePacer::sleepSeconds(waiting(2.0), 0.5), 1.5);
    EXPECT_DOUBLE_EQ(FramePacer::sleepSeconds(waiting(2.0), 3.0), 0.0);
    EXPECT_FALSE(FramePacer::stepDue(waiting(2.0), 1.0, false));
    EXPECT_TRUE(FramePacer::stepDue(waiting(2.0), 2.0, false));
}

TEST(FramePacerTest, MotionRunsAtTheFrameRateWhateverTheInput) {
    EXPECT_NEAR(FramePacer::sleepSeconds(moving(), 0.01), kFrame - 0.01, 1e-12);
    EXPECT_FALSE(FramePacer::stepDue(moving(), 0.01, true));
    EXPECT_TRUE(FramePacer::stepDue(moving(), kFrame, false));
}

TEST(FramePacerTest, LongSleepBeforeATimedEventIsHandedOverInFrameSizedPieces) {
    // Ten seconds asleep: the engine counts at most a third of a second a step, so one step
    // would leave the waiting call nine and a half seconds short.
    double remaining = 10.0;
    double total = 0.0;
    int steps = 0;
    while (remaining > 1e-9) {
        const double step = FramePacer::nextStep(waiting(10.0), remaining, kMaxStep);
        EXPECT_LE(step, kMaxStep + 1e-12);
        total += step;
        ++steps;
    }
    EXPECT_NEAR(total, 10.0, 1e-9);
    EXPECT_EQ(steps, 30);
}

TEST(FramePacerTest, WithNothingTimedTheTimeGoesInOneStep) {
    for (const FramePacer::Outlook& o : {idle(), moving()}) {
        double remaining = 5.0;
        EXPECT_DOUBLE_EQ(FramePacer::nextStep(o, remaining, kMaxStep), 5.0);
        EXPECT_DOUBLE_EQ(remaining, 0.0);
    }
}

}  // namespace
}  // namespace th::test
