// Speed of the Expert: one search of a sampled deal by cards left, and one whole card choice.
#include <benchmark/benchmark.h>

#include <vector>

#include "cards/Deck.h"
#include "platform/Random.h"
#include "players/ExpertStrategy.h"
#include "players/TrickSearch.h"
#include "table/TableState.h"

namespace th {
namespace {

std::vector<CardValue> shuffled(std::uint64_t seed) {
    SeededRandom random(seed);
    std::vector<CardValue> deck = Deck::buildOrder(false);
    for (std::size_t i = deck.size(); i > 1; --i) {
        std::swap(deck[i - 1], deck[static_cast<std::size_t>(random.range(0, int(i)))]);
    }
    return deck;
}

// Every card's value for seat 3 leading with range(0) cards in each hand, searched to the end
// (range(1) 0) or four tricks ahead (range(1) 4).
void BM_SearchOneDeal(benchmark::State& state) {
    const int cards = static_cast<int>(state.range(0));
    TrickSearch search(3);
    search.setHorizon(static_cast<int>(state.range(1)));
    std::uint64_t seed = 0;
    for (auto _ : state) {
        const std::vector<CardValue> deck = shuffled(++seed % 16);
        SearchPosition p;
        for (std::size_t s = 0; s < 3; ++s) {
            for (int k = 0; k < cards; ++k) {
                p.hands[s] |= CardBits::bit(deck[s * 10 + static_cast<std::size_t>(k)]);
            }
        }
        p.trumpSuit = 1;
        p.leader = 3;
        p.targets = {2, 3, 5};
        p.tricks = {0, 0, 10 - cards};
        benchmark::DoNotOptimize(search.rootValues(p));
    }
}
BENCHMARK(BM_SearchOneDeal)
    ->Args({4, 0})
    ->Args({7, 0})
    ->Args({8, 4})
    ->Args({10, 4})
    ->Unit(benchmark::kMillisecond);

// The Expert's first lead of a round at the default budget, with no time cap. With the argument
// 1 both opponents are known to play the Classic rules: the whole round is searched, only the
// seat's own cards branching.
void leadFirst(benchmark::State& state, bool knownOpponents) {
    ExpertBudget budget;
    budget.timeCap = std::chrono::milliseconds(0);
    ExpertStrategy expert(1, budget,
                          knownOpponents ? ExpertSeating::atTable(false) : ExpertSeating::untold());
    std::uint64_t seed = 0;
    for (auto _ : state) {
        const std::vector<CardValue> deck = shuffled(++seed % 16);
        SeatView view;
        view.seat = 3;
        view.trumpSuit = 2;
        view.call = {3, false};
        view.targets = {2, 3, 5};
        view.hand.assign(deck.begin(), deck.begin() + 10);
        benchmark::DoNotOptimize(expert.choosePlay(view));
    }
}
void BM_FirstLead(benchmark::State& state) {
    leadFirst(state, false);
}
BENCHMARK(BM_FirstLead)->Unit(benchmark::kMillisecond);
void BM_FirstLeadKnownOpponents(benchmark::State& state) {
    leadFirst(state, true);
}
BENCHMARK(BM_FirstLeadKnownOpponents)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace th
