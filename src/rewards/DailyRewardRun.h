// What the daily reward calendar keeps for the run: a menu opened again finds the clock, the
// available day and the last claim where the last menu left them.
#pragma once

#include <string>

#include "platform/LocalClock.h"

namespace th {

struct DailyRewardRun {
    LocalDateTime lastRewardTime{};
    int availableReward = 0;
    int lastReward = 0;
    // Hours added to the clock, from "DebugTime".
    int debugTime = 0;
    bool isInitialized = false;
    bool isErrorConnect = false;
    std::string errorMessage;
    // The calendar's clock, and the engine's unscaled time at which it was last moved.
    LocalDateTime clock{};
    double tickedAt = 0.0;
};

}  // namespace th
