// The words of the play checker: a line for each of the player's choices and one for the round.
#pragma once

#include <string>
#include <vector>

#include "players/PlayChecker.h"

namespace th {

class PlayCheckText {
  public:
    // "Trick 4: you played the 9 of Clubs; the Expert plays the Ace of Clubs. Yours cost 0.6
    // tricks and 300 coins on average." Trump and the cards handed back read the same way,
    // "Trump: ..." and "Exchange: ...". The coins are left out when the round had no stake.
    [[nodiscard]] static std::string line(const CheckedDecision& d, int stake);
    // "You played this round without a mistake." or "The 2 costliest choices are marked."
    [[nodiscard]] static std::string summary(const std::vector<CheckedDecision>& decisions);
    // The heading of a moment shown again: "Trick 4: your hand as you saw it".
    [[nodiscard]] static std::string momentHeading(const CheckedDecision& d);
    // Coins given away on average, whole.
    [[nodiscard]] static int coins(const CheckedDecision& d, int stake);
};

}  // namespace th
