// The words of a hint: the Expert's choice for the player and what it expects to come of it.
#pragma once

#include <string>

#include "cards/CardValue.h"
#include "players/ExpertStrategy.h"

namespace th {

class HintText {
  public:
    // "Queen of Hearts", "9 of Clubs"; a high seven is still a 7.
    [[nodiscard]] static std::string cardName(CardValue card);
    // "Play the Queen of Hearts: takes 4.2 of your 5 on average".
    [[nodiscard]] static std::string forPlay(const ExpertChoice& choice, int target);
    // "Name Hearts: takes 5.3 of your 5 on average", or for the deferral "Let the next two cards
    // decide: takes 4.8 of your 5 on average".
    [[nodiscard]] static std::string forTrump(const ExpertChoice& choice, int target);
    // "Give back the 9 of Clubs: takes 3.1 of your 3 on average".
    [[nodiscard]] static std::string forGiveBack(const ExpertChoice& choice, int target);
    // One decimal, and none for a whole number: "4", "4.2".
    [[nodiscard]] static std::string tricks(double expected);
};

}  // namespace th
