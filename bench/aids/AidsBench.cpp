// The table's aids at their cost: the claim's proof at each of the player's turns of rounds
// played at random, and the play checker over a whole round.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "cards/Deck.h"
#include "platform/Random.h"
#include "players/ClaimProof.h"
#include "players/PlayChecker.h"
#include "table/TableState.h"
#include "table/TrickRules.h"

namespace th {
namespace {

// A round of random legal cards, as the round's record keeps it.
RoundRecord randomRound(std::uint64_t seed) {
    SeededRandom random{seed};
    RoundRecord r;
    r.dealNumber = seed;
    r.sevensAreHigh = random.range(0, 2) == 1;
    r.trumpSuit = random.range(1, 5);
    r.trumpChooser = random.range(1, 4);
    r.targets = {5, 3, 2};
    Deck deck(r.sevensAreHigh, random);
    std::array<std::vector<CardValue>, 3> hands;
    for (int k = 0; k < Deck::kCardCount; ++k) {
        hands[static_cast<std::size_t>(k % 3)].push_back(deck.dealCardValue());
    }
    int leader = r.trumpChooser;
    for (int t = 0; t < TableState::kTricksPerRound; ++t) {
        RoundRecord::Trick trick;
        trick.leader = leader;
        std::vector<Move> moves;
        for (int k = 0, seat = leader; k < 3; ++k, seat = TableState::nextPlayer(seat)) {
            auto& hand = hands[static_cast<std::size_t>(seat - 1)];
            const std::vector<CardValue> legal = TrickRules::legalMoves(hand, moves);
            const CardValue card =
                legal[static_cast<std::size_t>(random.range(0, static_cast<int>(legal.size())))];
            hand.erase(std::find(hand.begin(), hand.end(), card));
            moves.emplace_back(card, seat);
            trick.cards[static_cast<std::size_t>(seat - 1)] = card;
        }
        trick.winner = TrickRules::winner(moves, r.trumpSuit);
        leader = trick.winner;
        r.tricks.push_back(trick);
    }
    r.finished = true;
    return r;
}

// One proof for every turn of the player's in a round; the worst turn's positions as a counter.
void BM_ClaimAtEveryTurn(benchmark::State& state) {
    std::uint64_t seed = 1;
    long long worst = 0;
    double slowest = 0;
    for (auto _ : state) {
        const RoundRecord round = randomRound(seed++);
        for (int t = 1; t <= 10; ++t) {
            const auto start = std::chrono::steady_clock::now();
            ClaimProof proof;
            benchmark::DoNotOptimize(proof.rest(PlayChecker::viewAt(round, t)));
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            worst = std::max(worst, proof.nodes());
            slowest = std::max(slowest, took.count());
        }
    }
    state.counters["worst_nodes"] = static_cast<double>(worst);
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_ClaimAtEveryTurn)->Unit(benchmark::kMillisecond);

// The checker's decision at one trick of the round (the first has the most cards in hand).
void BM_CheckOneDecision(benchmark::State& state) {
    const int trick = static_cast<int>(state.range(0));
    PlayChecker checker;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        const RoundRecord round = randomRound(seed++);
        benchmark::DoNotOptimize(checker.check(round, trick));
    }
}
BENCHMARK(BM_CheckOneDecision)
    ->Arg(1)
    ->Arg(3)
    ->Arg(5)
    ->Arg(7)
    ->Arg(9)
    ->Unit(benchmark::kMillisecond);

// A round dealt as the dealer deals it, the player naming trump and pulling a card of seat 1's
// for one of its own, so that the checker weighs both choices before the first trick.
RoundRecord roundWithChoicesBeforePlay(std::uint64_t seed) {
    RoundRecord r = randomRound(seed);
    r.targets = {2, 3, 5};
    r.trumpChooser = 3;
    SeededRandom dealRandom{r.dealNumber};
    Deck deck(r.sevensAreHigh, dealRandom);
    std::array<std::vector<CardValue>, 3> hands;
    for (int flight = 0; flight < 2; ++flight) {
        for (const int seat : {3, 2, 1}) {
            for (int i = 0; i < 5; ++i) {
                hands[static_cast<std::size_t>(seat - 1)].push_back(deck.dealCardValue());
            }
        }
    }
    const CardValue pulled = hands[0].front();
    const CardValue given = hands[2].back();
    r.exchanges = {{3, 1, 1, {pulled}, {given}}};
    std::replace(hands[0].begin(), hands[0].end(), pulled, given);
    std::replace(hands[2].begin(), hands[2].end(), given, pulled);
    // The checker reads only the player's cards from the tricks here.
    for (std::size_t t = 0; t < r.tricks.size(); ++t) {
        r.tricks[t].cards = {hands[0][t], hands[1][t], hands[2][t]};
    }
    return r;
}

// Trump (0) or the card handed back (1): one choice before play, as the panel works it a frame.
void BM_CheckOneChoiceBeforePlay(benchmark::State& state) {
    const auto which = static_cast<std::size_t>(state.range(0));
    PlayChecker checker;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        const RoundRecord round = roundWithChoicesBeforePlay(seed++);
        const auto choices = PlayChecker::choicesBeforePlay(round);
        if (which >= choices.size()) {
            state.SkipWithError("the round has no such choice");
            break;
        }
        benchmark::DoNotOptimize(checker.check(round, choices[which]));
    }
}
BENCHMARK(BM_CheckOneChoiceBeforePlay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace th
