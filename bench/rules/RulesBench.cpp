// Speed of the rules: deciding a trick, one opponent decision, and a whole simulated round.
#include <benchmark/benchmark.h>

#include <vector>

#include "cards/Deck.h"
#include "displays/ScoreHistory.h"
#include "players/BotStrategy.h"
#include "table/TableState.h"
#include "tools/sim/RoundSimulator.h"

namespace th {
namespace {

void BM_GetTrickWinner(benchmark::State& state) {
    TableState table;
    table.trumpSuit = 2;
    table.currentTrick = {{{1, 9}, 1}, {{1, 14}, 2}, {{2, 8}, 3}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.getTrickWinner());
    }
}
BENCHMARK(BM_GetTrickWinner);

// An opponent with ten cards dealt from a seeded deck, to move at the given trick position.
void BM_PlayDecision(benchmark::State& state) {
    SeededRandom random(1);
    Deck deck(false, random);
    TableState table;
    table.sevensAreHigh = false;
    table.trumpSuit = 3;
    table.initRemainingCards();
    BotStrategy bot;
    bot.playerID = 1;
    bot.gameManager = &table;
    for (int i = 0; i < 10; ++i) {
        bot.add(deck.dealCardValue());
    }
    // Seat 1 plays after seat 3, which plays after seat 2.
    const int onTable = static_cast<int>(state.range(0));
    for (int seat = 4 - onTable; seat <= 3; ++seat) {
        table.recordMove(deck.dealCardValue(), seat);
    }
    for (auto _ : state) {
        // Putting the card back keeps the position the same from one decision to the next.
        const CardValue card = bot.Play();
        bot.add(card);
        benchmark::DoNotOptimize(card);
    }
}
BENCHMARK(BM_PlayDecision)->Arg(0)->Arg(1)->Arg(2);

void BM_SimulatedRound(benchmark::State& state) {
    TableState::resetClassState();
    ScoreHistory::resetClassState();
    SeededRandom random(1);
    RoundSimulator simulator(random, state.range(0) != 0, 3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(simulator.playRound());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SimulatedRound)->Arg(0)->Arg(1);

}  // namespace
}  // namespace th
