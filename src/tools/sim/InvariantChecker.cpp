// The round's invariants: a full distinct deal, legal plays in turn, zero-sum balances.
#include "tools/sim/InvariantChecker.h"

#include <algorithm>
#include <numeric>

#include "cards/Deck.h"
#include "players/BotStrategy.h"
#include "table/SwapPlan.h"
#include "table/TrickRules.h"

namespace th {
namespace {

// Checks a recorded round in four stages, set-up, exchange, plays and scores, and returns the
// first fault as text, or nullopt when it finds none. The exchange and the plays are replayed card
// by card on copies of the recorded hands, so the record itself stays unchanged. The order of the
// stages matters, because later ones rely on what earlier ones proved, such as the targets that
// tell who leads. Seat n sits at index n - 1 in the arrays.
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

// Merges the three hands into one list ordered by suit and then rank. checkHands sorts the deck by
// the same order, and the two must stay alike for its comparison to work.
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
    // Sizes are tested first, so that an uneven deal is reported by seat and not as a wrong set of
    // cards.
    for (std::size_t seat = 0; seat < hands.size(); ++seat) {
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
    // With both lists sorted alike, equality means that each card of the deck is held once. A
    // duplicate would take the place of another card and make the lists differ.
    if (all != expected) {
        return when + ": the 30 cards held are not the 30 distinct cards of the deck";
    }
    return std::nullopt;
}

// Erases one copy at most and keeps the order of the rest. The callers here drop the result, as
// they test the card before they remove it.
bool removeFrom(std::vector<CardValue>& hand, CardValue card) {
    auto it = std::find(hand.begin(), hand.end(), card);
    if (it == hand.end()) {
        return false;
    }
    hand.erase(it);
    return true;
}

// Wraps a bare hand in a bot so that returnCandidates can be asked about it. No seat or table is
// set.
BotStrategy holding(const std::vector<CardValue>& hand) {
    BotStrategy seat;
    for (CardValue c : hand) {
        seat.add(c);
    }
    return seat;
}

std::string describe(const CardExchange& e) {
    return "seat " + std::to_string(e.puller) + " pulling [" + std::to_string(e.pulled.suit) + "," +
           std::to_string(e.pulled.rank) + "] from seat " + std::to_string(e.giver) + " for [" +
           std::to_string(e.given.suit) + "," + std::to_string(e.given.rank) + "]";
}

// The pulls the carries call for, one entry a card; the opponents' own exchange moves none.
std::vector<std::pair<int, int>> plannedPulls(const std::array<int, 3>& carries) {
    std::vector<std::pair<int, int>> pulls;
    for (const SwapPlan::Step& step : SwapPlan::plan(carries)) {
        // The betweenBots test sits in the loop condition, so such a step adds nothing whatever
        // its card count. A step of 2 cards with puller 3 and giver 1 adds the pair (3, 1) twice.
        for (int i = 0; i < step.cards && !step.betweenBots(); ++i) {
            pulls.emplace_back(step.puller, step.giver);
        }
    }
    return pulls;
}

// Replays one exchange on the given hands, which change only when both checks pass.
std::optional<std::string> replayOne(const CardExchange& e,
                                     std::array<std::vector<CardValue>, 3>& hands, int trump) {
    auto& puller = hands[static_cast<std::size_t>(e.puller - 1)];
    auto& giver = hands[static_cast<std::size_t>(e.giver - 1)];
    if (std::find(giver.begin(), giver.end(), e.pulled) == giver.end()) {
        return describe(e) + ": the giver did not hold the pulled card";
    }
    // The candidates are worked out before the pulled card joins the puller's hand, so the choice
    // is judged on the cards held until then.
    const auto candidates = holding(puller).returnCandidates(trump);
    if (std::find(candidates.begin(), candidates.end(), e.given) == candidates.end()) {
        return describe(e) + ": the card handed back is not one the puller may give";
    }
    // One card leaves and one enters each hand, so both keep their size for the next exchange.
    removeFrom(puller, e.given);
    removeFrom(giver, e.pulled);
    puller.push_back(e.pulled);
    giver.push_back(e.given);
    return std::nullopt;
}

// Takes copies, so sorting leaves the caller's hands alone. The order of the cards does not count,
// but a duplicate does.
bool sameCards(std::vector<CardValue> a, std::vector<CardValue> b) {
    const auto order = [](CardValue x, CardValue y) {
        return x.suit != y.suit ? x.suit < y.suit : x.rank < y.rank;
    };
    std::sort(a.begin(), a.end(), order);
    std::sort(b.begin(), b.end(), order);
    return a == b;
}

}  // namespace

std::optional<std::string> InvariantChecker::check(const SimRound& round) {
    if (auto fault = checkSetUp(round)) {
        return fault;
    }
    if (auto fault = checkExchange(round)) {
        return fault;
    }
    if (auto fault = checkPlays(round)) {
        return fault;
    }
    return checkScores(round);
}

std::optional<std::string> InvariantChecker::checkSetUp(const SimRound& round) {
    // Sorting a copy lets the targets sit at any seats: {5, 2, 3} passes and {3, 3, 4} does not.
    // checkPlays depends on this when it looks for the seat with target 5.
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
    // Each count has to be 0; a sum of 0 is not enough, so {1, -1, 0} is a fault.
    if (round.countsAfterExchange != std::array<int, 3>{0, 0, 0}) {
        return "the exchange left carries unsettled";
    }
    return std::nullopt;
}

std::optional<std::string> InvariantChecker::checkExchange(const SimRound& round) {
    // The pulls are worked out again from the carries, so a missing or extra exchange shows up as
    // a different count. Equal counts also keep round.exchanges[i] in range below.
    const auto pulls = plannedPulls(round.carries);
    if (pulls.size() != round.exchanges.size()) {
        return "the exchange moved " + std::to_string(round.exchanges.size()) +
               " cards where the carries call for " + std::to_string(pulls.size());
    }
    // With no pull planned, the hands must be the same down to the order of their cards, which is
    // stricter than sameCards after a replay.
    if (pulls.empty()) {
        return round.handsAtPlay == round.dealt
                   ? std::nullopt
                   : std::optional<std::string>("after the exchange: cards moved with no pull");
    }
    auto hands = round.dealt;
    // The exchanges are replayed in planned order, because each one is judged on the hands that
    // the one before it left.
    for (std::size_t i = 0; i < pulls.size(); ++i) {
        const CardExchange& e = round.exchanges[i];
        if (std::pair{e.puller, e.giver} != pulls[i]) {
            return describe(e) + " where seat " + std::to_string(pulls[i].first) +
                   " was to pull from seat " + std::to_string(pulls[i].second);
        }
        if (auto fault = replayOne(e, hands, round.trumpSuit)) {
            return fault;
        }
    }
    // Compares where the replay ended with the hands recorded at play, which catches a card that
    // changed seats outside the listed exchanges.
    for (std::size_t seat = 0; seat < hands.size(); ++seat) {
        if (!sameCards(hands[seat], round.handsAtPlay[seat])) {
            return "after the exchange: seat " + std::to_string(seat + 1) +
                   " holds cards that no exchange gave it";
        }
    }
    return std::nullopt;
}

std::optional<std::string> InvariantChecker::checkPlays(const SimRound& round) {
    if (round.plays.size() != 30) {
        return std::to_string(round.plays.size()) + " cards were played, not 30";
    }
    auto hands = round.handsAtPlay;
    std::array<int, 3> tricks{};
    std::vector<Move> trick;
    // The seat with target 5 leads the first trick, and checkSetUp has proved that there is one.
    // Targets {2, 5, 3} put it at index 1, so seat 2 leads.
    const auto leader = std::find(round.targets.begin(), round.targets.end(), 5);
    int toMove = static_cast<int>(leader - round.targets.begin()) + 1;
    for (const Move& move : round.plays) {
        if (move.playerID != toMove) {
            return describe(move) + " out of turn (seat " + std::to_string(toMove) +
                   " was to move)";
        }
        auto& hand = hands[static_cast<std::size_t>(move.playerID - 1)];
        // Legality is judged while the card is still in the hand and not yet in the trick, so the
        // removal and the push must come after.
        if (!TrickRules::isLegal(hand, trick, move.cardValue)) {
            return describe(move) + ", which it did not hold or which failed to follow suit";
        }
        removeFrom(hand, move.cardValue);
        trick.push_back(move);
        // The turn goes 1, 2, 3 and back to 1, as 3 % 3 + 1 is 1. After a third card the trick's
        // winner replaces this value and leads the next trick.
        toMove = move.playerID % 3 + 1;
        if (trick.size() == 3) {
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

std::optional<std::string> InvariantChecker::checkScores(const SimRound& round) {
    for (std::size_t i = 0; i < 3; ++i) {
        // Six tricks on a target of 5 must be recorded as 1, and two tricks on a target of 3 as
        // -1.
        if (round.scores[i] != round.tricks[i] - round.targets[i]) {
            return "seat " + std::to_string(i + 1) + " was recorded " +
                   std::to_string(round.scores[i]) + " instead of tricks minus target";
        }
    }
    // The targets add up to 10 and 30 plays make ten tricks, so the differences cancel: 6, 1 and 3
    // tricks on targets 5, 3 and 2 give 1, -2 and 1.
    if (std::accumulate(round.scores.begin(), round.scores.end(), 0) != 0) {
        return "the three scores of the round do not add up to 0";
    }
    return std::nullopt;
}

}  // namespace th
