// The simulator's Expert seats: each decision sees only the seat's own record of the round.
#include <chrono>
#include <ctime>

#include "table/TrickRules.h"
#include "tools/sim/RoundSimulator.h"

namespace th {
namespace {

// Makes the Expert's choices of trump, card to play and card to hand back, each from a view built
// out of that seat's own hand, the plays so far and the trump call. Every choice runs through
// timed(), which appends one entry to decisions_ before the result is used. expertTrump writes
// call_, and the views built for later choices read it. A reply of 5 from chooseTrump is no suit:
// it puts the naming off until two more cards are dealt.
constexpr int kDeferTrump = 5;

// Seats count from 1, so seat 3 becomes index 2. Seat 0 would wrap to a huge unsigned index, so
// the range has to be settled before this call.
std::size_t at(int oneBased) {
    return static_cast<std::size_t>(oneBased - 1);
}

// Times one of the Expert's choices and keeps it with the others.
template <typename Choose>
ExpertChoice timed(std::vector<ExpertDecision>& log, ExpertDecision::Kind kind, int seat,
                   std::size_t options, Choose&& choose) {
    const auto start = std::chrono::steady_clock::now();
    // Elapsed time and processor time are both kept, since they drift apart when the process has
    // to wait for a core.
    const std::clock_t cpuStart = std::clock();
    const ExpertChoice choice = choose();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    // clock() counts ticks for the whole process: 45000 ticks at 1000000 a second come to 45 ms.
    const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    log.push_back(
        {kind, seat, static_cast<int>(options), took.count(), choice.cut, choice.samples, cpuMs});
    return choice;
}

}  // namespace

const char* ExpertDecision::name(Kind kind) {
    switch (kind) {
        case Kind::Play:
            return "play";
        case Kind::Trump:
            return "trump";
        case Kind::GiveBack:
            return "giveback";
    }
    return "?";
}

bool RoundSimulator::isExpert(int seat) const {
    // The range test comes first, so a number outside 1 to 3 gives false and never reaches the
    // index.
    return seat >= 1 && seat <= 3 && players_.expert[at(seat)];
}

SeatView RoundSimulator::viewOf(const TableState& table, const Seats& seats, int seat,
                                const SimRound& record) const {
    const std::vector<CardValue> hand = seats[at(seat)].cards();
    return buildSeatView(table, seat, hand, record.plays, call_, facts_);
}

int RoundSimulator::expertTrump(Deck& deck, Seats& seats, TableState& table) {
    call_ = {TableState::getPlayerID(5), false};
    // No card has been played yet, so the view gets a record with no plays.
    const SimRound none;
    SeatView view = viewOf(table, seats, call_.selector, none);
    view.tricks = {};  // the exchange settles the carries before the first trick
    const int choice = timed(decisions_, ExpertDecision::Kind::Trump, call_.selector, 5, [&] {
                           return expert_.chooseTrump(view);
                       }).suit;
    if (choice != kDeferTrump) {
        return choice;
    }
    // Set before the second view is built, so that view already carries the deferred call.
    call_.deferred = true;
    // Both cards are read before the deal, which draws on the same deck.
    const CardValue first = deck.showCardValue(0);
    const CardValue second = deck.showCardValue(1);
    deal(deck, seats, 2);
    // Different ranks settle the suit without the Expert: with ranks 9 and 12 the second card's
    // suit is trump. Only a tie is put to chooseTrumpFromTwo, and only then is a second decision
    // logged.
    if (first.rank != second.rank) {
        return first.rank > second.rank ? first.suit : second.suit;
    }
    SeatView seven = viewOf(table, seats, call_.selector, none);
    seven.tricks = {};
    return timed(decisions_, ExpertDecision::Kind::Trump, call_.selector, 2,
                 [&] { return expert_.chooseTrumpFromTwo(seven, first.suit, second.suit); })
        .suit;
}

CardValue RoundSimulator::expertPlay(const TableState& table, Seats& seats, int seat,
                                     const SimRound& record) {
    const SeatView view = viewOf(table, seats, seat, record);
    // Counted for the log entry only; choosePlay gets the view and not this list.
    const std::size_t legal = TrickRules::legalMoves(view.hand, view.openTrick()).size();
    const CardValue card = timed(decisions_, ExpertDecision::Kind::Play, seat, legal, [&] {
                               return expert_.choosePlay(view);
                           }).card;
    // back() is the entry timed() has just pushed. Trump and give-back choices add nothing here,
    // so these times cover card plays alone.
    decisionMs_.push_back(decisions_.back().ms);
    seats[at(seat)].removeCard(card);
    return card;
}

CardValue RoundSimulator::expertReturn(const TableState& table, const SwapPlan::Step& step,
                                       const BotStrategy& puller, CardValue pulled) {
    // Every simulated seat keeps the opponents' limits on what goes back, the Expert too.
    const std::vector<CardValue> candidates = puller.returnCandidates(table.trumpSuit);
    const std::vector<CardValue> hand = puller.cards();
    // The hand is taken without the pulled card, which chooseGiveBack gets as an argument of its
    // own; the play list is empty because no trick has begun.
    SeatView view = buildSeatView(table, step.puller, hand, {}, call_, facts_);
    view.tricks = {};
    return timed(decisions_, ExpertDecision::Kind::GiveBack, step.puller, candidates.size(),
                 [&] { return expert_.chooseGiveBack(view, step.giver, pulled, candidates); })
        .card;
}

}  // namespace th
