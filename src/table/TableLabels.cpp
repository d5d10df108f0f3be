// Formatting of the table's labels.
#include "table/TableLabels.h"

#include <array>

namespace th {
namespace {

// Builds the table's label texts from plain numbers, keeping no state; trumpMessage() takes its
// suit names from trumpName().
constexpr int kDefer = 5;
constexpr std::array<const char*, 4> kSuitNames{"Clubs", "Diamonds", "Hearts", "Spades"};

}  // namespace

std::string TableLabels::scoreLabel(int tricksTaken, int tricksRequired) {
    return std::to_string(tricksTaken) + "/" + std::to_string(tricksRequired);
}

std::string TableLabels::roundLabel(int finishedRounds, int rounds) {
    // The round in play counts too, so 0 finished rounds reads as round 1.
    return "Round " + std::to_string(finishedRounds + 1) + "/" + std::to_string(rounds);
}

std::string TableLabels::trumpName(int suit) {
    if (suit >= 1 && suit <= 4) {
        return kSuitNames[static_cast<std::size_t>(suit - 1)];
    }
    return suit == kDefer ? "Next two cards" : "";
}

std::string TableLabels::trumpMessage(int suit, bool byNextTwoCards) {
    // Tested first, so the deferral gives the same line whatever byNextTwoCards says.
    if (suit == kDefer) {
        return "Trump: next two cards";
    }
    const std::string line = "Trump: " + trumpName(suit);
    return byNextTwoCards ? line + " (next two cards)" : line;
}

}  // namespace th
