// The simulated exchange: cards move only where the player pulls or is pulled from.
#include "tools/sim/SimExchange.h"

namespace th {
namespace {

constexpr int kPlayerSeat = 3;

BotStrategy& seatOf(SimSeats& seats, int playerID) {
    return seats[static_cast<std::size_t>(playerID - 1)];
}

}  // namespace

SimExchange::SimExchange(Random& random, int trumpSuit) : random_(random), trumpSuit_(trumpSuit) {}

std::vector<CardExchange> SimExchange::run(std::array<int, 3>& counts, SimSeats& seats) {
    return run(counts, seats, [this](const SwapPlan::Step&, const BotStrategy& giver) {
        return uniformPull(giver);
    });
}

std::vector<CardExchange> SimExchange::run(std::array<int, 3>& counts, SimSeats& seats,
                                           const PullChoice& pull) {
    std::vector<CardExchange> moved;
    for (const SwapPlan::Step& step : SwapPlan::plan(counts)) {
        // Between the opponents the table only flies cards across: their hands stay as dealt.
        for (int i = 0; i < step.cards && !step.betweenBots(); ++i) {
            moved.push_back(exchangeOne(step, seats, pull(step, seatOf(seats, step.giver))));
        }
        SwapPlan::settle(step, counts);
    }
    return moved;
}

CardValue SimExchange::uniformPull(const BotStrategy& giver) {
    const std::vector<CardValue> offered = giver.cards();
    if (offered.empty()) {
        return {};
    }
    return offered[static_cast<std::size_t>(random_.range(0, static_cast<int>(offered.size())))];
}

CardExchange SimExchange::exchangeOne(const SwapPlan::Step& step, SimSeats& seats,
                                      CardValue pulled) {
    BotStrategy& puller = seatOf(seats, step.puller);
    BotStrategy& giver = seatOf(seats, step.giver);
    if (!giver.holds(pulled)) {
        return {step.puller, step.giver, {}, {}};
    }
    // The table's rule draws first either way, so a seat's own choice leaves the deals alone.
    CardValue given = returnCard(puller, step.puller);
    if (returnChoice_) {
        const CardValue chosen = returnChoice_(step, puller, pulled, given);
        given = chosen.isNone() ? given : chosen;
    }
    if (given.isNone()) {
        return {step.puller, step.giver, {}, {}};
    }
    puller.removeCard(given);
    giver.removeCard(pulled);
    puller.add(pulled);
    giver.add(given);
    return {step.puller, step.giver, pulled, given};
}

CardValue SimExchange::returnCard(const BotStrategy& puller, int pullerSeat) {
    if (pullerSeat == kPlayerSeat) {
        return puller.lowestGivableCard(trumpSuit_);
    }
    return puller.randomGivableCard(random_, trumpSuit_);
}

}  // namespace th
