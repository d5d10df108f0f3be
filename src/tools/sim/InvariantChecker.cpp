// The round's invariants: a full distinct deal, legal plays in turn, zero-sum balances.
#include "tools/sim/InvariantChecker.h"

#include <algorithm>
#include <numeric>

#include "cards/Deck.h"
#include "table/TrickRules.h"

namespace th {
namespace {

// Replays a recorded round and returns the first broken rule as text, or nullopt. check runs the
// set-up, the plays and the scores in that order and stops at the first fault. The order matters:
// the replay finds its leader by looking for target 5, which the set-up check has shown to be
// there, and the score check builds on trick counts the replay has confirmed.
std::string describe(const Move& move) {
    std::string text = "seat ";
    text += std::to_string(move.playerID);
    text += " played [";
    text += std::to_string(move.cardValue.suit);
    text += ",";
    text += std::to_string(move.cardValue.rank);
    text += "]";
    return text;
}

// Flattens the hands into one list ordered by suit and then rank, so that == compares the cards
// held whoever holds them.
std::vector<CardValue> sorted(const std::array<std::vector<CardValue>, 3>& hands) {
    std::vector<CardValue> all;
    for (const auto& hand : hands) {
        all.insert(all.end(), hand.begin(), hand.end());
    }
    std::sort(all.begin(), all.end(), [](CardValue a, CardValue b) {
        return a.suit != b.suit ? a.suit < b.suit : a.rank < b.rank;
    });
    return all;
}

std::optional<std::string> checkHands(const std::array<std::vector<CardValue>, 3>& hands,
                                      bool sevensHigh, const std::string& when) {
    for (std::size_t seat = 0; seat < hands.size(); ++seat) {
        // Sizes are tested first so that the message can name the seat; the comparison of the
        // whole deck below cannot.
        if (hands[seat].size() != 10) {
            return when + ": seat " + std::to_string(seat + 1) + " holds " +
                   std::to_string(hands[seat].size()) + " cards, not 10";
        }
    }
    const auto all = sorted(hands);
    auto expected = Deck::buildOrder(sevensHigh);
    std::sort(expected.begin(), expected.end(), [](CardValue a, CardValue b) {
        return a.suit != b.suit ? a.suit < b.suit : a.rank < b.rank;
    });
    // Both lists are in the same order, so a duplicate shows up too: with 30 cards held, a second
    // copy of one card means another is missing.
    if (all != expected) {
        return when + ": the 30 cards held are not the 30 distinct cards of the deck";
    }
    return std::nullopt;
}

// Erases one copy at most, and leaves the hand as it was when the card is not in it.
bool removeFrom(std::vector<CardValue>& hand, CardValue card) {
    auto it = std::find(hand.begin(), hand.end(), card);
    if (it == hand.end()) {
        return false;
    }
    hand.erase(it);
    return true;
}

}  // namespace

std::optional<std::string> InvariantChecker::check(const RoundRecord& round) {
    if (auto fault = checkSetUp(round)) {
        return fault;
    }
    if (auto fault = checkPlays(round)) {
        return fault;
    }
    return checkScores(round);
}

std::optional<std::string> InvariantChecker::checkSetUp(const RoundRecord& round) {
    // Sorts a copy, because the order in the record tells which seat has which target.
    auto targets = round.targets;
    std::sort(targets.begin(), targets.end());
    if (targets != std::array<int, 3>{2, 3, 5}) {
        return "the targets are not 2, 3 and 5";
    }
    if (round.trumpSuit < 1 || round.trumpSuit > 4) {
        return "trump suit " + std::to_string(round.trumpSuit) + " is not a suit";
    }
    if (auto fault = checkHands(round.dealt, round.sevensHigh, "after the deal")) {
        return fault;
    }
    if (auto fault = checkHands(round.handsAtPlay, round.sevensHigh, "after the exchange")) {
        return fault;
    }
    // Carries from the round before must be fully paid off by the exchange, or this round's trick
    // counts would not start from zero.
    if (round.countsAfterExchange != std::array<int, 3>{0, 0, 0}) {
        return "the exchange left carries unsettled";
    }
    return std::nullopt;
}

std::optional<std::string> InvariantChecker::checkPlays(const RoundRecord& round) {
    if (round.plays.size() != 30) {
        return std::to_string(round.plays.size()) + " cards were played, not 30";
    }
    // A copy that shrinks as cards are played, so each card is judged against what the seat still
    // holds.
    auto hands = round.handsAtPlay;
    std::array<int, 3> tricks{};
    std::vector<Move> trick;
    const auto leader = std::find(round.targets.begin(), round.targets.end(), 5);
    // The seat with target 5 leads the first trick: targets {3, 5, 2} give index 1, so seat 2.
    int toMove = static_cast<int>(leader - round.targets.begin()) + 1;
    for (const Move& move : round.plays) {
        // Besides the turn, this keeps playerID equal to a known seat number before it is used as
        // an index below.
        if (move.playerID != toMove) {
            return describe(move) + " out of turn (seat " + std::to_string(toMove) +
                   " was to move)";
        }
        auto& hand = hands[static_cast<std::size_t>(move.playerID - 1)];
        // Legality is judged before the card leaves the hand and joins the trick; an empty trick
        // means the seat is leading.
        if (!TrickRules::isLegal(hand, trick, move.cardValue)) {
            return describe(move) + ", which it did not hold or which failed to follow suit";
        }
        removeFrom(hand, move.cardValue);
        trick.push_back(move);
        // Seats follow 1, 2, 3, 1: after seat 3, 3 % 3 + 1 is 1.
        toMove = move.playerID % 3 + 1;
        if (trick.size() == 3) {
            // The third card ends the trick, so the winner replaces the next seat in turn and
            // leads the following trick.
            toMove = TrickRules::winner(trick, round.trumpSuit);
            ++tricks[static_cast<std::size_t>(toMove - 1)];
            trick.clear();
        }
    }
    if (tricks != round.tricks) {
        return "the table's trick counts differ from the tricks won";
    }
    return std::nullopt;
}

std::optional<std::string> InvariantChecker::checkScores(const RoundRecord& round) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (round.scores[i] != round.tricks[i] - round.targets[i]) {
            return "seat " + std::to_string(i + 1) + " was recorded " +
                   std::to_string(round.scores[i]) + " instead of tricks minus target";
        }
    }
    // Ten tricks meet targets that add up to 10: tricks 6, 2, 2 against targets 5, 3, 2 score 1,
    // -1, 0.
    if (std::accumulate(round.scores.begin(), round.scores.end(), 0) != 0) {
        return "the three scores of the round do not add up to 0";
    }
    return std::nullopt;
}

}  // namespace th
