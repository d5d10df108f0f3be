// The window loop's timing: idle sleeps until input or the next timed event, motion runs frames.
#include "backends/sdl/FramePacer.h"

#include <gtest/gtest.h>

#include <array>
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

// A page's animation frames: `hz` a second, each late or early by up to `jitterMs` in a fixed
// pattern, as a browser hands them over. Counts the game's steps in one second of them.
int stepsInASecond(double hz, double jitterMs, int fps) {
    const double frame = 1.0 / fps;
    constexpr std::array<double, 7> kPattern{0.9, -0.7, 0.2, -1.0, 0.6, -0.3, 1.0};
    double previous = 0.0;
    double idle = 0.0;
    int steps = 0;
    for (int i = 1; i <= static_cast<int>(std::lround(hz)); ++i) {
        const double at = i / hz + kPattern[i % kPattern.size()] * jitterMs / 1000.0;
        const double elapsed = at - previous;
        previous = at;
        idle += elapsed;
        if (FramePacer::dueOnPageFrame(frame, idle, elapsed)) {
            ++steps;
            idle = 0.0;
        }
    }
    return steps;
}

TEST(FramePacerTest, PageFramesKeepTheGameAtTheFrameRateTheirRateAllows) {
    struct Case {
        double hz;
        double jitterMs;
        int fps;
        int steps;
    };
    // Jitter of a millisecond either way must not drop a 60 Hz page's 30 fps game to a mixture
    // of every second and every third frame, nor push it above its rate; a 144 Hz page steps
    // every fifth frame.
    for (const Case& c : {Case{60, 0.0, 30, 30}, Case{60, 1.0, 30, 30}, Case{120, 1.0, 30, 30},
                          Case{144, 0.5, 30, 28}, Case{60, 1.0, 60, 60}, Case{50, 1.0, 30, 25},
                          Case{30, 1.0, 60, 30}}) {
        EXPECT_EQ(stepsInASecond(c.hz, c.jitterMs, c.fps), c.steps)
            << c.hz << " Hz page, " << c.jitterMs << " ms jitter, " << c.fps << " fps";
    }
}

TEST(FramePacerTest, PageFramesNeverStepBeforeHalfAFrameHasPassed) {
    const double frame = 1.0 / 30.0;
    EXPECT_FALSE(FramePacer::dueOnPageFrame(frame, 1.0 / 60.0, 1.0 / 60.0));
    EXPECT_TRUE(FramePacer::dueOnPageFrame(frame, 2.0 / 60.0 - 0.001, 1.0 / 60.0));
    EXPECT_TRUE(FramePacer::dueOnPageFrame(frame, frame, 0.0));
    EXPECT_FALSE(FramePacer::dueOnPageFrame(frame, frame - 0.001, 0.0));
}

}  // namespace
}  // namespace th::test
