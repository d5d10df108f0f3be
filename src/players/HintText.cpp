// Hint lines from the Expert's choice and its average over the deals it searched.
#include "players/HintText.h"

#include <cmath>
#include <cstdio>

#include "cards/RankNames.h"
#include "table/TableLabels.h"

namespace th {
namespace {

// Puts a choice into one line of text: what to do first, then the shared ending from ofYour, which
// sets the average tricks beside the target.
constexpr int kDefer = 5;

std::string ofYour(const ExpertChoice& choice, int target) {
    return "takes " + HintText::tricks(choice.tricks) + " of your " + std::to_string(target) +
           " on average";
}

}  // namespace

std::string HintText::tricks(double expected) {
    // Rounded before the whole-number test, so 3.97 becomes 4.0 and prints as "4", while 4.24
    // prints as "4.2".
    const double tenths = std::round(expected * 10.0) / 10.0;
    char text[32];
    if (tenths == std::floor(tenths)) {
        std::snprintf(text, sizeof text, "%.0f", tenths);
    } else {
        std::snprintf(text, sizeof text, "%.1f", tenths);
    }
    return text;
}

std::string HintText::cardName(CardValue card) {
    return rankWord(card.rank) + " of " + TableLabels::trumpName(card.suit);
}

std::string HintText::forPlay(const ExpertChoice& choice, int target) {
    return "Play the " + cardName(choice.card) + ": " + ofYour(choice, target);
}

std::string HintText::forTrump(const ExpertChoice& choice, int target) {
    const std::string takes = ": " + ofYour(choice, target);
    // The deferral is not a suit, so it is caught before trumpName is asked for a name.
    if (choice.suit == kDefer) {
        return "Let the next two cards decide" + takes;
    }
    return "Name " + TableLabels::trumpName(choice.suit) + takes;
}

std::string HintText::forGiveBack(const ExpertChoice& choice, int target) {
    return "Give back the " + cardName(choice.card) + ": " + ofYour(choice, target);
}

}  // namespace th
