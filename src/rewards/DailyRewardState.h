// How a day tile of the daily login reward calendar stands.
#pragma once

namespace th {

enum class DailyRewardState : int {
    UNCLAIMED_AVAILABLE = 0,
    UNCLAIMED_UNAVAILABLE = 1,
    CLAIMED = 2,
};

}  // namespace th
