// The game clock: frame times, the clock's rate, the frame rate and the fixed tick.
#pragma once

#include <cstdint>

namespace th {

class GameClock {
  public:
    // Game time: scaled by the rate, and a single frame never counts more than this, so one
    // long stall does not throw every motion to its end.
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    [[nodiscard]] double deltaTime() const { return inFixedTick_ ? fixedDeltaTime_ : deltaTime_; }
    [[nodiscard]] double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    [[nodiscard]] double time() const { return time_; }
    [[nodiscard]] double unscaledTime() const { return unscaledTime_; }
    [[nodiscard]] std::uint64_t frameCount() const { return frameCount_; }

    // 0 freezes game time: every timed wait, motion and fixed tick stands still.
    [[nodiscard]] double timeScale() const { return timeScale_; }
    void setTimeScale(double scale);

    [[nodiscard]] int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int framesPerSecond);
    [[nodiscard]] double targetFrameSeconds() const;

    [[nodiscard]] double fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(double seconds);

    // The device's screen-sleep time-out in seconds; -1 is never. Stored for the back end.
    [[nodiscard]] int sleepTimeout() const { return sleepTimeout_; }
    void setSleepTimeout(int seconds) { sleepTimeout_ = seconds; }

    // Frame loop use: start a frame of the given real duration, then take its fixed ticks.
    void beginFrame(double unscaledSeconds);
    [[nodiscard]] int takeFixedTicks();
    void setInFixedTick(bool on) { inFixedTick_ = on; }

  private:
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double timeScale_ = 1.0;
    double fixedDeltaTime_ = 0.02;
    double fixedAccumulator_ = 0.0;
    std::uint64_t frameCount_ = 0;
    int targetFrameRate_ = 30;
    int sleepTimeout_ = 0;
    bool inFixedTick_ = false;
};

}  // namespace th
