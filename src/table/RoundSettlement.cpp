// The settlement of a finished round.
#include "table/RoundSettlement.h"

#include "table/TableState.h"

namespace th {

RoundSettlement settleRound(const std::array<int, 3>& balances, int stake, bool counts) {
    const int b = counts ? stake : 0;
    const int pot = 3 * b;
    RoundSettlement s;
    s.winner = TableState::roundWinner(balances);
    s.counts = counts;
    if (s.winner == 3) {
        s.outcome = RoundOutcome::PlayerWins;
        s.payout = pot;
        s.streakGrows = counts;
        s.flights = {{3, pot}};
    } else if (s.winner != 0 && balances[2] < 0) {
        s.outcome = RoundOutcome::PlayerLoses;
        s.streakBreaks = counts;
        s.flights = {{s.winner, pot}};
    } else if (s.winner != 0) {
        // Second place gets its own stake back; the winner's stack still shows the whole pot.
        s.outcome = RoundOutcome::PlayerSecond;
        s.payout = b;
        s.streakBreaks = counts;
        s.flights = {{3, b}, {s.winner, pot}};
    } else {
        s.outcome = RoundOutcome::NoWinner;
        s.payout = b;
        s.flights = {{1, b}, {2, b}, {3, b}};
    }
    s.paid = counts && s.outcome != RoundOutcome::PlayerLoses;
    // Nothing was staked on a round that does not count, so no chips fly.
    std::erase_if(s.flights, [](const ChipFlight& f) { return f.amount <= 0; });
    return s;
}

}  // namespace th
