// The rules probe's `calendar` op: the login calendar's day, last day and due line for a moment.
#pragma once

#include <nlohmann/json.hpp>

namespace th {

class CalendarProbe {
  public:
    using Json = nlohmann::json;

    // {"lastRewardTime": text or "", "lastReward": n, "days": n, "now": text, "debugHours": h}
    //   -> {"availableReward": n, "lastReward": n, "textTimeDue": text}
    // Times are round-trip date-time text; a bad field is a ProbeError naming it.
    [[nodiscard]] static Json answer(const Json& request);
};

}  // namespace th
