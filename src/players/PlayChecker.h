// The play checker: each choice the player made in a finished round (trump, the cards handed
// back in the exchange, every card played), set against the Expert's choice from the player's
// own record at that moment, and what the choice cost on average.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "cards/CardValue.h"
#include "cards/Move.h"
#include "players/SeatView.h"
#include "table/RoundHistory.h"

namespace th {

class ExpertStrategy;
class TrickSearch;

struct CheckedDecision {
    enum class Kind : std::uint8_t { Card, Trump, GiveBack };
    Kind kind = Kind::Card;
    int trick = 0;                 // 1..10; 0 before the first trick
    std::vector<CardValue> hand;   // the player's hand as it was, before the choice
    std::vector<Move> trickSoFar;  // the trick's cards before the player's, led first
    // A card played, or handed back; the Expert's the best by the deals searched, and the
    // player's own when it ties.
    CardValue played;
    CardValue expert;
    // Trump: the suit 1..4 named, or 5 for leaving it to the next two cards; `fromTwo` when
    // the next two cards tied and the choice was between their suits.
    int named = 0;
    int expertSuit = 0;
    bool fromTwo = false;
    // A card handed back: the card pulled for it and the seat it came from.
    CardValue pulled;
    int giver = 0;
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
        // Deals for trump and each card handed back, every option searched on all of them.
        int dealsBeforePlay = 20;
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

    // A choice made before the first trick: trump, or the card handed back for pair `pair` of
    // exchange `exchange`.
    struct BeforePlay {
        CheckedDecision::Kind kind = CheckedDecision::Kind::Trump;
        std::size_t exchange = 0;
        std::size_t pair = 0;
        bool fromTwo = false;  // trump between the suits of the two tied cards
    };
    // The player's choices before the first trick, in the order they were made. None when the
    // deal number does not deal the cards the record shows.
    [[nodiscard]] static std::vector<BeforePlay> choicesBeforePlay(const RoundRecord& round);
    // The player's record as that choice was made: for trump the first five cards (seven for
    // the choice between two tied suits), for a
    // card handed back the hand before it and the exchange so far.
    [[nodiscard]] static std::optional<SeatView> viewBefore(const RoundRecord& round,
                                                            const BeforePlay& choice);
    [[nodiscard]] CheckedDecision check(const RoundRecord& round, const BeforePlay& choice);
    // Marks the costliest of the decisions, at most kMostMarked of those that are mistakes.
    static void markCostliest(std::vector<CheckedDecision>& decisions);

  private:
    [[nodiscard]] CheckedDecision checkTrump(const RoundRecord& round, const SeatView& view);
    [[nodiscard]] CheckedDecision checkTrumpFromTwo(const RoundRecord& round, const SeatView& view);
    [[nodiscard]] CheckedDecision checkGiveBack(const RoundRecord& round, const BeforePlay& choice,
                                                const SeatView& view);

    Budget budget_;
    std::unique_ptr<TrickSearch> search_;
    std::unique_ptr<ExpertStrategy> expert_;
};

}  // namespace th
