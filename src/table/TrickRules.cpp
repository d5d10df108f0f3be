// The trick rule and the follow-suit rule.
#include "table/TrickRules.h"

#include <algorithm>

namespace th {
namespace {

// Judges tricks and single cards from the lists passed in and keeps no state. winner tries its
// rules in order of strength, and a helper's 0 means no match, so the next rule is tried; this
// works because seats start at 1. legalMoves filters the hand through isLegal, so the two cannot
// disagree.
constexpr int kHighSevenHearts = 16;
constexpr int kHighSevenSpades = 15;

int seatHoldingRank(std::span<const Move> trick, int rank) {
    for (const Move& m : trick) {
        if (m.cardValue.rank == rank) {
            return m.playerID;
        }
    }
    return 0;
}

int highestTrump(std::span<const Move> trick, int trumpSuit) {
    int best = 0;
    int seat = 0;
    for (const Move& m : trick) {
        if (m.cardValue.suit == trumpSuit && m.cardValue.rank > best) {
            best = m.cardValue.rank;
            seat = m.playerID;
        }
    }
    return seat;
}

// Needs a non-empty trick, which winner ensures. Other suits are passed over whatever their rank:
// after a led 9, a 14 of another suit loses to a 10 of the led one.
int highestOfLedSuit(std::span<const Move> trick) {
    const Move* best = &trick.front();
    for (const Move& m : trick.subspan(1)) {
        if (m.cardValue.suit == best->cardValue.suit && m.cardValue.rank > best->cardValue.rank) {
            best = &m;
        }
    }
    return best->playerID;
}

bool holdsSuit(std::span<const CardValue> hand, int suit) {
    return std::any_of(hand.begin(), hand.end(), [suit](CardValue c) { return c.suit == suit; });
}

}  // namespace

int TrickRules::winner(std::span<const Move> trick, int trumpSuit) {
    if (trick.empty()) {
        return 0;
    }
    // Only the high sevens carry these ranks, so the rank alone decides.
    for (int rank : {kHighSevenHearts, kHighSevenSpades}) {
        if (int seat = seatHoldingRank(trick, rank)) {
            return seat;
        }
    }
    if (int seat = highestTrump(trick, trumpSuit)) {
        return seat;
    }
    return highestOfLedSuit(trick);
}

bool TrickRules::isLegal(std::span<const CardValue> hand, std::span<const Move> trick,
                         CardValue card) {
    if (std::find(hand.begin(), hand.end(), card) == hand.end()) {
        return false;
    }
    if (trick.empty()) {
        return true;
    }
    const int led = trick.front().cardValue.suit;
    // Trumps and high sevens get no exception: a hand that can follow suit must. A non-empty hand
    // therefore has at least one legal card.
    return card.suit == led || !holdsSuit(hand, led);
}

std::vector<CardValue> TrickRules::legalMoves(std::span<const CardValue> hand,
                                              std::span<const Move> trick) {
    std::vector<CardValue> legal;
    for (CardValue card : hand) {
        if (isLegal(hand, trick, card)) {
            legal.push_back(card);
        }
    }
    return legal;
}

}  // namespace th
