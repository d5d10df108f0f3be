// The play checker: each card the player chose in a finished round, set against the Expert's
// choice from the player's own record at that moment, and what the choice cost on average.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "cards/CardValue.h"
#include "cards/Move.h"
#include "players/SeatView.h"
#include "table/RoundHistory.h"

namespace th {

class TrickSearch;

struct CheckedDecision {
    int trick = 0;                 // 1..10
    std::vector<CardValue> hand;   // the player's hand as it was, before the card
    std::vector<Move> trickSoFar;  // the trick's cards before the player's, led first
    CardValue played;
    CardValue expert;     // the best card by the deals searched; the played one when it ties
    bool forced = false;  // one legal card: nothing to decide
    // Given away on average against the Expert's card: the tricks the player took, and the
    // stakes the round paid back (3 a win, 1 second place, 0 a loss).
    double tricksLost = 0;
    double stakesLost = 0;
    double valueLost = 0;  // both at once, as the search ranks a round's end
    int deals = 0;
    bool exact = false;   // every deal the record allows was searched
    bool marked = false;  // one of the round's costliest
};

class PlayChecker {
  public:
    struct Budget {
        int deals = 32;
        // Positions with at most this many deals are searched on every one of them.
        std::uint64_t exactUpTo = 64;
        long long nodesPerDeal = 60000;
        int fullSearchCards = 7;  // past this many cards in hand the search looks
        int horizon = 4;          // this many tricks ahead
    };
    // A choice costing less than this (in search values: a point is a trick) is no mistake.
    static constexpr double kMistake = 0.2;
    static constexpr std::size_t kMostMarked = 3;
    static constexpr int kPlayerSeat = 3;

    explicit PlayChecker(Budget budget);
    PlayChecker();
    ~PlayChecker();
    PlayChecker(const PlayChecker&) = delete;
    PlayChecker& operator=(const PlayChecker&) = delete;

    // The player's record just before its card of trick `trick` (1-based) of the round.
    [[nodiscard]] static SeatView viewAt(const RoundRecord& round, int trick);
    // The decision of that trick; the same round and trick always give the same answer.
    [[nodiscard]] CheckedDecision check(const RoundRecord& round, int trick);
    // Marks the costliest of the decisions, at most kMostMarked of those that are mistakes.
    static void markCostliest(std::vector<CheckedDecision>& decisions);

  private:
    Budget budget_;
    std::unique_ptr<TrickSearch> search_;
};

}  // namespace th
