// Plays whole rounds with the real rules and the computer opponents in all three seats.
#pragma once

#include <array>

#include "cards/Deck.h"
#include "platform/Random.h"
#include "table/TableState.h"
#include "tools/sim/RoundRecord.h"
#include "tools/sim/SimExchange.h"

namespace th {

class RoundSimulator {
  public:
    RoundSimulator(Random& random, bool sevensHigh, int gameRounds);

    // One round, from the targets to the balances, carrying over from the round before.
    RoundRecord playRound();

  private:
    using Seats = SimSeats;

    void deal(Deck& deck, Seats& seats, int perSeat);
    int chooseTrump(Deck& deck, Seats& seats);
    void playTricks(TableState& table, Seats& seats, RoundRecord& record);
    static std::array<std::vector<CardValue>, TableState::kSeats> handsOf(const Seats& seats);

    Random& random_;
    bool sevensHigh_;
};

}  // namespace th
