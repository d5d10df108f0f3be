// The card exchange before the first trick, by the table's rules, without the panel.
#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "cards/CardValue.h"
#include "platform/Random.h"
#include "players/BotStrategy.h"
#include "table/SwapPlan.h"
#include "table/TableState.h"
#include "tools/sim/SimRound.h"

namespace th {

// The three seats of a simulated table, index seat - 1; seat 3 plays the player's part.
using SimSeats = std::array<BotStrategy, TableState::kSeats>;

// Where the table has a rule the simulator keeps it: the two opponents only show their exchange,
// and an opponent pulls a uniformly chosen card of the player's and hands back one of the cards
// it may give, drawn uniformly before the pulled card arrives. Where the table waits for the
// player, seat 3 keeps one fixed policy: a uniform pull, and back the lowest card it may give
// (its lowest card when it may give none), also chosen before the pulled card arrives.
class SimExchange {
  public:
    // The card a step pulls from the giver's hand; by default a uniform draw, as the table's.
    using PullChoice = std::function<CardValue(const SwapPlan::Step&, const BotStrategy& giver)>;
    // A seat's own choice of the card to hand back for `pulled`; no card keeps the table's rule.
    using ReturnChoice = std::function<CardValue(const SwapPlan::Step&, const BotStrategy& puller,
                                                 CardValue pulled, CardValue byRule)>;

    SimExchange(Random& random, int trumpSuit);

    // Every exchange the counts call for, in the table's order, settling the counts; the cards
    // that changed hands, one entry a card.
    std::vector<CardExchange> run(std::array<int, 3>& counts, SimSeats& seats);
    // The same with the pulls chosen from outside, so a run can follow one seen elsewhere.
    std::vector<CardExchange> run(std::array<int, 3>& counts, SimSeats& seats,
                                  const PullChoice& pull);

    // What the seat hands back for a pulled card, from the hand it holds before the card arrives.
    [[nodiscard]] CardValue returnCard(const BotStrategy& puller, int pullerSeat);
    void setReturnChoice(ReturnChoice choice) { returnChoice_ = std::move(choice); }

  private:
    CardExchange exchangeOne(const SwapPlan::Step& step, SimSeats& seats, CardValue pulled);
    [[nodiscard]] CardValue uniformPull(const BotStrategy& giver);

    Random& random_;
    int trumpSuit_;
    ReturnChoice returnChoice_;
};

}  // namespace th
