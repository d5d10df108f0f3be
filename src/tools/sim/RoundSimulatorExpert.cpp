// The simulator's Expert seats: each decision sees only the seat's own record of the round.
#include <chrono>

#include "tools/sim/RoundSimulator.h"

namespace th {
namespace {

constexpr int kDeferTrump = 5;

std::size_t at(int oneBased) {
    return static_cast<std::size_t>(oneBased - 1);
}

}  // namespace

bool RoundSimulator::isExpert(int seat) const {
    return seat >= 1 && seat <= 3 && players_.expert[at(seat)];
}

SeatView RoundSimulator::viewOf(const TableState& table, const Seats& seats, int seat,
                                const SimRound& record) const {
    const std::vector<CardValue> hand = seats[at(seat)].cards();
    return buildSeatView(table, seat, hand, record.plays, call_, facts_);
}

int RoundSimulator::expertTrump(Deck& deck, Seats& seats, TableState& table) {
    call_ = {TableState::getPlayerID(5), false};
    const SimRound none;
    SeatView view = viewOf(table, seats, call_.selector, none);
    view.tricks = {};  // the exchange settles the carries before the first trick
    const int choice = expert_.chooseTrump(view).suit;
    if (choice != kDeferTrump) {
        return choice;
    }
    call_.deferred = true;
    const CardValue first = deck.showCardValue(0);
    const CardValue second = deck.showCardValue(1);
    deal(deck, seats, 2);
    if (first.rank != second.rank) {
        return first.rank > second.rank ? first.suit : second.suit;
    }
    SeatView seven = viewOf(table, seats, call_.selector, none);
    seven.tricks = {};
    return expert_.chooseTrumpFromTwo(seven, first.suit, second.suit).suit;
}

CardValue RoundSimulator::expertPlay(const TableState& table, Seats& seats, int seat,
                                     const SimRound& record) {
    const SeatView view = viewOf(table, seats, seat, record);
    const auto start = std::chrono::steady_clock::now();
    const CardValue card = expert_.choosePlay(view).card;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    decisionMs_.push_back(took.count());
    seats[at(seat)].removeCard(card);
    return card;
}

CardValue RoundSimulator::expertReturn(const TableState& table, const SwapPlan::Step& step,
                                       const BotStrategy& puller, CardValue pulled) {
    // Every simulated seat keeps the opponents' limits on what goes back, the Expert too.
    const std::vector<CardValue> candidates = puller.returnCandidates(table.trumpSuit);
    const std::vector<CardValue> hand = puller.cards();
    SeatView view = buildSeatView(table, step.puller, hand, {}, call_, facts_);
    view.tricks = {};
    return expert_.chooseGiveBack(view, step.giver, pulled, candidates).card;
}

}  // namespace th
