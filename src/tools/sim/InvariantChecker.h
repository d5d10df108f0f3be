// Checks a simulated round against the rules it must obey, replaying it card by card.
#pragma once

#include <optional>
#include <string>

#include "tools/sim/RoundRecord.h"

namespace th {

class InvariantChecker {
  public:
    // The first rule the round broke, or nothing when it is sound.
    [[nodiscard]] static std::optional<std::string> check(const RoundRecord& round);

  private:
    static std::optional<std::string> checkSetUp(const RoundRecord& round);
    // Replays the exchange from the deal: the planned pulls only, each return by the rule.
    static std::optional<std::string> checkExchange(const RoundRecord& round);
    static std::optional<std::string> checkPlays(const RoundRecord& round);
    static std::optional<std::string> checkScores(const RoundRecord& round);
};

}  // namespace th
