// Putting the checker's findings into words.
#include "displays/PlayCheckText.h"

#include <algorithm>
#include <cmath>

#include "players/HintText.h"
#include "table/TableLabels.h"

namespace th {
namespace {

// Stands in a decision's suit fields for leaving trump to the next two cards. It is no suit, so
// trumpLine tests for it before asking for a trump name.
constexpr int kDefer = 5;

}  // namespace

// Rounds to the nearest coin, halves away from zero: 0.6 stakes lost at a stake of 500 is 300
// coins, and 0.004 at 100 is 0.
int PlayCheckText::coins(const CheckedDecision& d, int stake) {
    return static_cast<int>(std::lround(d.stakesLost * stake));
}

namespace {

// A trick loss below zero is told as zero. The coins are left out both without a stake and when
// they round to nothing, so the sentence does not end in "0 coins".
std::string costOf(const CheckedDecision& d, int stake) {
    std::string cost = HintText::tricks(std::max(d.tricksLost, 0.0)) + " tricks";
    const int lost = PlayCheckText::coins(d, stake);
    if (stake > 0 && lost != 0) {
        cost += " and " + std::to_string(lost) + " coins";
    }
    return ". Yours cost " + cost + " on average.";
}

// Compares value and not the choice itself: a choice that differs from the Expert's but gives up
// no value is worded as a match in the lines below.
bool costless(const CheckedDecision& d) {
    return d.valueLost <= 0.0;
}

// Used once the two extra cards have tied. Leaving it to the next cards is no longer on offer, so
// both suits go straight to trumpName without the kDefer test.
std::string tiedTrumpLine(const CheckedDecision& d, int stake) {
    const std::string head =
        "Trump: the next two cards tied and you chose " + TableLabels::trumpName(d.named);
    if (costless(d) || d.expertSuit == d.named) {
        return head + ", as the Expert does.";
    }
    return head + "; the Expert chooses " + TableLabels::trumpName(d.expertSuit) + costOf(d, stake);
}

std::string trumpLine(const CheckedDecision& d, int stake) {
    if (d.fromTwo) {
        return tiedTrumpLine(d, stake);
    }
    const std::string head = "Trump: ";
    // Past tense for the player; the Expert's half of the sentence is built separately below
    // because it stands in the present tense.
    const auto named = [](int suit) {
        return suit == kDefer ? std::string("left it to the next two cards")
                              : "named " + TableLabels::trumpName(suit);
    };
    if (costless(d) || d.expertSuit == d.named) {
        return head + "you " + named(d.named) + ", as the Expert does.";
    }
    const std::string expert = d.expertSuit == kDefer
                                   ? std::string("leaves it to the next two cards")
                                   : "names " + TableLabels::trumpName(d.expertSuit);
    return head + "you " + named(d.named) + "; the Expert " + expert + costOf(d, stake);
}

// Follows the same pattern as the trump lines: the choice, then either agreement or the Expert's
// choice with its cost.
std::string giveBackLine(const CheckedDecision& d, int stake) {
    const std::string head = "Exchange: for the " + HintText::cardName(d.pulled) +
                             " you gave back the " + HintText::cardName(d.played);
    if (costless(d) || d.expert == d.played) {
        return head + ", as the Expert does.";
    }
    return head + "; the Expert gives back the " + HintText::cardName(d.expert) + costOf(d, stake);
}

}  // namespace

std::string PlayCheckText::line(const CheckedDecision& d, int stake) {
    // The kinds made before the first trick are sent off first, as the rest of the method words
    // its line by trick number.
    if (d.kind == CheckedDecision::Kind::Trump) {
        return trumpLine(d, stake);
    }
    if (d.kind == CheckedDecision::Kind::GiveBack) {
        return giveBackLine(d, stake);
    }
    const std::string head = "Trick " + std::to_string(d.trick) + ": ";
    const std::string played = "the " + HintText::cardName(d.played);
    // Tested before the comparison with the Expert, since a single playable card leaves nothing to
    // compare.
    if (d.forced) {
        return head + played + ", the only card you could play.";
    }
    if (d.expert == d.played || costless(d)) {
        return head + played + ", as the Expert plays it.";
    }
    return head + "you played " + played + "; the Expert plays the " +
           HintText::cardName(d.expert) + costOf(d, stake);
}

// Counts the marks and looks at no costs, so PlayChecker::markCostliest must have run over the
// list first. With no mark set, as in an empty list, the round reads as faultless.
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
    if (d.kind == CheckedDecision::Kind::Trump) {
        // fromTwo means the first five cards were passed and the next two tied, so the player was
        // looking at seven.
        return d.fromTwo ? "Trump: your seven cards as you saw them"
                         : "Trump: your first five cards as you saw them";
    }
    if (d.kind == CheckedDecision::Kind::GiveBack) {
        return "Exchange: your hand as you saw it";
    }
    return "Trick " + std::to_string(d.trick) + ": your hand as you saw it";
}

}  // namespace th
