// Frame times, the clock's rate and the fixed tick.
#include "platform/GameClock.h"

#include <algorithm>
#include <cmath>

namespace th {
namespace {
// Game time a fixed tick may lag behind before ticks are dropped rather than run in a burst.
constexpr int kMaxFixedTicksPerFrame = 10;
constexpr double kEpsilon = 1e-9;
}  // namespace

void GameClock::setTimeScale(double scale) {
    timeScale_ = std::max(0.0, scale);
}

void GameClock::setTargetFrameRate(int framesPerSecond) {
    // Like the platform's own value: -1 (or 0) means the default rate.
    targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : 30;
}

double GameClock::targetFrameSeconds() const {
    return 1.0 / targetFrameRate_;
}

void GameClock::setFixedDeltaTime(double seconds) {
    if (seconds > 0.0) {
        fixedDeltaTime_ = seconds;
    }
}

void GameClock::beginFrame(double unscaledSeconds) {
    const double real = std::isfinite(unscaledSeconds) ? std::max(0.0, unscaledSeconds) : 0.0;
    ++frameCount_;
    unscaledDeltaTime_ = real;
    unscaledTime_ += real;
    deltaTime_ = std::min(real, kMaximumDeltaTime) * timeScale_;
    time_ += deltaTime_;
    fixedAccumulator_ += deltaTime_;
}

int GameClock::takeFixedTicks() {
    int ticks = 0;
    while (fixedAccumulator_ + kEpsilon >= fixedDeltaTime_ && ticks < kMaxFixedTicksPerFrame) {
        fixedAccumulator_ -= fixedDeltaTime_;
        ++ticks;
    }
    if (ticks == kMaxFixedTicksPerFrame) {
        fixedAccumulator_ = std::min(fixedAccumulator_, fixedDeltaTime_);
    }
    return ticks;
}

}  // namespace th
