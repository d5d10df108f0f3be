// The texts of the table's count labels, round counter and trump lines.
#pragma once

#include <string>

namespace th {

class TableLabels {
  public:
    // A seat's count during the round, for example "3/5"; a negative carry keeps its sign.
    [[nodiscard]] static std::string scoreLabel(int tricksTaken, int tricksRequired);
    // The round counter, for example "Round 1/3".
    [[nodiscard]] static std::string roundLabel(int finishedRounds, int rounds);
    // What stands beside the trump symbol: "Clubs" .. "Spades", "Next two cards" for the
    // deferral (5), nothing for any other value.
    [[nodiscard]] static std::string trumpName(int suit);
    // The table's line when trump is named, "Trump: Hearts"; when the two cards dealt after a
    // deferral decided it, "Trump: Hearts (next two cards)"; for the deferral itself,
    // "Trump: next two cards".
    [[nodiscard]] static std::string trumpMessage(int suit, bool byNextTwoCards);
    // Beside the trump while the sevens of Hearts and Spades beat every other card.
    static constexpr const char* kSevensHigh = "Sevens high";
};

}  // namespace th
