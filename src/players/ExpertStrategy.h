// The Expert: samples the unseen cards, searches each deal and picks what does best on average.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "cards/CardValue.h"
#include "players/ExpertSeating.h"
#include "players/SeatView.h"
#include "players/TrickSearch.h"

namespace th {

// How much thinking one decision may take: the deals it samples, and a wall-clock cap after
// which it decides on the deals searched so far (0 for no cap). Within the cap a decision
// depends on the seed and the seat's record alone.
struct ExpertBudget {
    int samples = 20;
    std::chrono::milliseconds timeCap{90};
    // With more cards in hand than this the search looks `horizon` tricks ahead and judges the
    // rest by the cards' strength: a whole round is too much for the time a decision has.
    int fullSearchCards = 7;
    int horizon = 4;
    // Positions a card to play may visit: past them no further deal is begun, and past twice
    // as many the deal in hand is dropped (0 for no limit). Unlike the clock it keeps a choice
    // the same on a slower or busier machine. Trump and the card handed back keep all their
    // deals.
    long long nodes = 500000;
};

// A decision and how the Expert expects the round to end after it, averaged over the deals.
struct ExpertChoice {
    CardValue card;     // the card to play or to hand back; no card for a trump choice
    int suit = 0;       // the trump choice: 1..4, or 5 to let the next two cards decide
    double payout = 0;  // stakes expected back: 3 for a win, 1 for second, 0 for a loss
    double tricks = 0;  // tricks the seat expects to take in the round
    int samples = 0;    // deals searched
    // Fewer deals than the budget's were searched: the time cap or the node budget dropped a
    // deal half-searched, or (a card to play) the node budget ended the search early.
    bool cut = false;
};

// One option of a decision, averaged over the deals searched: the search's own value (a point
// a trick), the stakes back and the tricks taken.
struct ExpertOption {
    double value = 0;
    double payout = 0;
    double tricks = 0;
    int samples = 0;
};

class ExpertStrategy {
  public:
    // The seating tells it which seats follow the Classic rules: the Expert then plays each deal
    // out with those rules for them, and keeps to deals on which the rules would have played
    // the cards those seats did play; any other seat is taken to play against it. Told
    // nothing, it takes every other seat to play against it.
    explicit ExpertStrategy(std::uint64_t seed, ExpertBudget budget = {},
                            ExpertSeating seating = ExpertSeating::untold());

    // The card to play now; the view's seat must be the one to move.
    ExpertChoice choosePlay(const SeatView& view);
    // Trump from the first five cards (the view's hand), the seat leading the first trick.
    ExpertChoice chooseTrump(const SeatView& view);
    // Trump between the suits of the two deciding cards of equal rank (already in the hand).
    ExpertChoice chooseTrumpFromTwo(const SeatView& view, int s1, int s2);
    // The card to hand back for `pulled`, pulled from seat `giver`, among the candidates.
    ExpertChoice chooseGiveBack(const SeatView& view, int giver, CardValue pulled,
                                std::span<const CardValue> candidates);

    // Every option of those decisions on the same deals, none dropped part way: for trump the
    // suits 1..4 and then leaving it to the next two cards; for a give-back one per candidate.
    std::array<ExpertOption, 5> trumpOptions(const SeatView& view);
    std::array<ExpertOption, 2> trumpFromTwoOptions(const SeatView& view, int s1, int s2);
    std::vector<ExpertOption> giveBackOptions(const SeatView& view, int giver, CardValue pulled,
                                              std::span<const CardValue> candidates);

    [[nodiscard]] const ExpertSeating& seating() const { return seating_; }
    [[nodiscard]] const ExpertBudget& budget() const { return budget_; }

  private:
    // The node budget used up since `start`: no further deal is begun.
    [[nodiscard]] bool spent(const TrickSearch& search, long long start) const {
        return budget_.nodes > 0 && search.nodes() - start >= budget_.nodes;
    }
    [[nodiscard]] int classicFor(int seat) const {
        return seating_.classicSeats() & ~(1 << (seat - 1));
    }

    struct Tallied;
    // The options' running totals; with `prune` the worse half drops out part way.
    Tallied trumpTallies(const SeatView& view);
    Tallied trumpFromTwoTallies(const SeatView& view, int s1, int s2);
    Tallied giveBackTallies(const SeatView& view, int giver, CardValue pulled,
                            std::span<const CardValue> candidates, bool prune);

    std::uint64_t decisionSeed(const SeatView& view, int kind) const;
    std::chrono::steady_clock::time_point deadline() const;
    // What may stop a decision's search before its deals are all searched.
    enum class Budgeted : std::uint8_t { Nodes, ClockOnly };
    // The search made ready for the seat with this many cards in hand: horizon, clock and node
    // limit set.
    TrickSearch& searchFor(int seat, std::size_t cards, Budgeted budgeted);

    std::uint64_t seed_;
    ExpertBudget budget_;
    ExpertSeating seating_;
    TrickSearch search_{1};
};

}  // namespace th
