// Checks a simulated round against the rules it must obey, replaying it card by card.
#pragma once

#include <optional>
#include <string>

#include "tools/sim/SimRound.h"

namespace th {

class InvariantChecker {
  public:
    // The first rule the round broke, or nothing when it is sound.
    [[nodiscard]] static std::optional<std::string> check(const SimRound& round);

  private:
    static std::optional<std::string> checkSetUp(const SimRound& round);
    // Replays the exchange from the deal: the planned pulls only, each return by the rule.
    static std::optional<std::string> checkExchange(const SimRound& round);
    static std::optional<std::string> checkPlays(const SimRound& round);
    static std::optional<std::string> checkScores(const SimRound& round);
};

}  // namespace th
