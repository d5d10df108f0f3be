// Plays whole rounds with the real rules and the computer opponents in all three seats.
#pragma once

#include <array>

#include "cards/Deck.h"
#include "platform/Random.h"
#include "players/ExpertStrategy.h"
#include "players/SeatView.h"
#include "table/TableState.h"
#include "tools/sim/SeatPlayers.h"
#include "tools/sim/SimExchange.h"
#include "tools/sim/SimRound.h"

namespace th {

// One of the Expert's decisions: its kind, the choices it had, how long it took and whether the
// clock or the node budget cut it short.
struct ExpertDecision {
    enum class Kind { Play, Trump, GiveBack };
    Kind kind = Kind::Play;
    int seat = 0;
    int options = 0;
    double ms = 0;
    bool cut = false;
    int deals = 0;     // deals searched
    double cpuMs = 0;  // the processor's time for it: what a busy machine does not stretch

    [[nodiscard]] static const char* name(Kind kind);
};

class RoundSimulator {
  public:
    RoundSimulator(Random& random, bool sevensHigh, int gameRounds);
    RoundSimulator(Random& random, bool sevensHigh, int gameRounds, const SeatPlayers& players);

    // Each round from its own source from here on, so runs with other players see the same deals.
    void useRandom(Random& random) { random_ = &random; }
    // How long each of the Expert's card choices took, in milliseconds, since the start.
    [[nodiscard]] const std::vector<double>& decisionMs() const { return decisionMs_; }
    // Every decision of the Expert seats since the start, card choices, trump and exchange.
    [[nodiscard]] const std::vector<ExpertDecision>& decisions() const { return decisions_; }

    // One round, from the targets to the balances, carrying over from the round before.
    SimRound playRound();

  private:
    using Seats = SimSeats;

    void deal(Deck& deck, Seats& seats, int perSeat);
    int chooseTrump(Deck& deck, Seats& seats);
    void playTricks(TableState& table, Seats& seats, SimRound& record);
    static std::array<std::vector<CardValue>, TableState::kSeats> handsOf(const Seats& seats);
    [[nodiscard]] bool isExpert(int seat) const;
    [[nodiscard]] SeatView viewOf(const TableState& table, const Seats& seats, int seat,
                                  const SimRound& record) const;
    int expertTrump(Deck& deck, Seats& seats, TableState& table);
    CardValue expertPlay(const TableState& table, Seats& seats, int seat, const SimRound& record);
    CardValue expertReturn(const TableState& table, const SwapPlan::Step& step,
                           const BotStrategy& puller, CardValue pulled);

    Random* random_;
    bool sevensHigh_;
    SeatPlayers players_;
    ExpertStrategy expert_;
    TrumpCall call_;
    std::vector<ExchangeFact> facts_;
    std::vector<double> decisionMs_;
    std::vector<ExpertDecision> decisions_;
};

}  // namespace th
