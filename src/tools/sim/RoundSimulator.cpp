// A round without a screen: the same order of deals, trump choice, exchange and tricks as the
// table, with no waits.
#include "tools/sim/RoundSimulator.h"

namespace th {
namespace {

// Plays a round from the targets to the balances: five cards a seat, the trump choice, the rest of
// the deck, the exchange and the tricks. The bots share one local table through their gameManager
// pointers, while targets and trick counts are statics of TableState, which carry over to the next
// round and are common to all simulators in the process. Those counts hold the carries before the
// exchange and the tricks won after it, so the moment each is copied into the record matters.
constexpr int kFirstDeal = 5;
// An answer of chooseTrumpSuit just past the suits 1 to 4: the selector wants to see its next two
// cards first. It equals kFirstDeal by value only.
constexpr int kDeferTrump = 5;

BotStrategy& seat(std::array<BotStrategy, 3>& seats, int playerID) {
    return seats[static_cast<std::size_t>(playerID - 1)];
}

}  // namespace

RoundSimulator::RoundSimulator(Random& random, bool sevensHigh, int gameRounds)
    : RoundSimulator(random, sevensHigh, gameRounds, SeatPlayers{}) {}

RoundSimulator::RoundSimulator(Random& random, bool sevensHigh, int gameRounds,
                               const SeatPlayers& players)
    : random_(&random),
      sevensHigh_(sevensHigh),
      players_(players),
      expert_(players.seed, players.budget, players.seating()) {
    // Round is static, so building another simulator sets it again for the first one too.
    TableState::Round = gameRounds;
}

// Takes three times perSeat cards off the deck: five each leaves 15 of the 30, and two each after
// that leaves 9.
void RoundSimulator::deal(Deck& deck, Seats& seats, int perSeat) {
    // Each seat gets its cards in one run, in the order of the targets 5, 3, 2.
    for (int target : {5, 3, 2}) {
        BotStrategy& receiver = seat(seats, TableState::getPlayerID(target));
        for (int i = 0; i < perSeat; ++i) {
            receiver.add(deck.dealCardValue());
        }
    }
}

int RoundSimulator::chooseTrump(Deck& deck, Seats& seats) {
    call_ = {TableState::getPlayerID(5), false};
    BotStrategy& selector = seat(seats, call_.selector);
    const int choice = selector.chooseTrumpSuit();
    if (choice != kDeferTrump) {
        return choice;
    }
    call_.deferred = true;
    // The next two cards go to the selector, who is dealt first.
    const CardValue first = deck.showCardValue(0);
    const CardValue second = deck.showCardValue(1);
    // The two cards must be looked at before this deal takes them off the deck.
    deal(deck, seats, 2);
    // On equal ranks the bot decides, and first.rank stands for both cards. Otherwise the higher
    // card names the suit, so ranks 9 and 12 give the second card's.
    if (first.rank == second.rank) {
        return selector.chooseTrumpSuitFromTwo(first.suit, first.rank, second.suit, first.rank);
    }
    return first.rank > second.rank ? first.suit : second.suit;
}

void RoundSimulator::playTricks(TableState& table, Seats& seats, SimRound& record) {
    const int maxPlays = Deck::kCardCount;
    // The cap of 30 plays ends the loop even if isTerminal does not.
    for (int played = 0; played < maxPlays && !TableState::isTerminal(); ++played) {
        const int mover = table.playerToMove;
        const CardValue card =
            isExpert(mover) ? expertPlay(table, seats, mover, record) : seat(seats, mover).Play();
        record.plays.emplace_back(card, mover);
        if (table.recordMove(card, mover)) {
            table.playerToMove = table.resolveTrick();
        }
    }
}

std::array<std::vector<CardValue>, 3> RoundSimulator::handsOf(const Seats& seats) {
    return {seats[0].cards(), seats[1].cards(), seats[2].cards()};
}

SimRound RoundSimulator::playRound() {
    SimRound record;
    record.sevensHigh = sevensHigh_;
    record.plays.reserve(Deck::kCardCount);

    TableState table;
    table.sevensAreHigh = sevensHigh_;
    // The deals and the trump choice find their seats by target, so the targets are drawn before
    // them.
    TableState::setTricks(*random_);
    table.initRemainingCards();
    Deck deck(sevensHigh_, *random_);
    facts_.clear();
    Seats seats;
    for (int id = 1; id <= TableState::kSeats; ++id) {
        seat(seats, id).playerID = id;
        seat(seats, id).gameManager = &table;
    }

    deal(deck, seats, kFirstDeal);
    table.trumpSuit = isExpert(TableState::getPlayerID(5)) ? expertTrump(deck, seats, table)
                                                           : chooseTrump(deck, seats);
    // Shares out what is left: 15 / 3 = 5 each after a direct choice, or 9 / 3 = 3 each when
    // chooseTrump has already dealt two more.
    deal(deck, seats, deck.getDeckCount() / TableState::kSeats);
    record.dealt = handsOf(seats);

    table.playerToMove = TableState::getPlayerID(5);
    table.currentTrick.clear();
    // Copied before exchange.run works on the same counts; the checker plans its pulls from this
    // copy.
    record.carries = TableState::tricksTaken;
    SimExchange exchange(*random_, table.trumpSuit);
    if (players_.any()) {
        // The callback runs inside exchange.run and captures locals by reference, so it must not
        // outlive this call. A seat that is not an Expert gives back the card the rule chose, and
        // either way the exchange is added to facts_.
        exchange.setReturnChoice([&](const SwapPlan::Step& step, const BotStrategy& puller,
                                     CardValue pulled, CardValue byRule) {
            const CardValue given =
                isExpert(step.puller) ? expertReturn(table, step, puller, pulled) : byRule;
            facts_.push_back({step.puller, step.giver, pulled, given});
            return given;
        });
    }
    record.exchanges = exchange.run(TableState::tricksTaken, seats);
    record.handsAtPlay = handsOf(seats);
    record.countsAfterExchange = TableState::tricksTaken;

    playTricks(table, seats, record);
    record.trumpSuit = table.trumpSuit;
    record.targets = TableState::tricksRequired;
    record.tricks = TableState::tricksTaken;
    // Targets and tricks are copied above, before settling the scores and closing the table act on
    // the shared state.
    record.scores = TableState::settleRoundScores();
    TableState::closeTable();
    return record;
}

}  // namespace th
