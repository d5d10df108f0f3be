// Putting the checker's findings into words.
#include "displays/PlayCheckText.h"

#include <algorithm>
#include <cmath>

#include "players/HintText.h"

namespace th {

int PlayCheckText::coins(const CheckedDecision& d, int stake) {
    return static_cast<int>(std::lround(d.stakesLost * stake));
}

std::string PlayCheckText::line(const CheckedDecision& d, int stake) {
    const std::string head = "Trick " + std::to_string(d.trick) + ": ";
    const std::string played = "the " + HintText::cardName(d.played);
    if (d.forced) {
        return head + played + ", the only card you could play.";
    }
    if (d.expert == d.played || d.valueLost <= 0.0) {
        return head + played + ", as the Expert plays it.";
    }
    std::string cost = HintText::tricks(std::max(d.tricksLost, 0.0)) + " tricks";
    const int lost = coins(d, stake);
    if (stake > 0 && lost != 0) {
        cost += " and " + std::to_string(lost) + " coins";
    }
    return head + "you played " + played + "; the Expert plays the " +
           HintText::cardName(d.expert) + ". Yours cost " + cost + " on average.";
}

std::string PlayCheckText::summary(const std::vector<CheckedDecision>& decisions) {
    const auto marked = std::count_if(decisions.begin(), decisions.end(),
                                      [](const CheckedDecision& d) { return d.marked; });
    if (marked == 0) {
        return "You played this round without a mistake.";
    }
    if (marked == 1) {
        return "The costliest choice is marked.";
    }
    return "The " + std::to_string(marked) + " costliest choices are marked.";
}

std::string PlayCheckText::momentHeading(const CheckedDecision& d) {
    return "Trick " + std::to_string(d.trick) + ": your hand as you saw it";
}

}  // namespace th
