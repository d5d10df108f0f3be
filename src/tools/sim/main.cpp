// threehands-sim: plays many rounds with the real rules, checking every round as it goes.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <random>
#include <string_view>
#include <vector>

#include "BuildInfo.h"
#include "displays/ScoreHistory.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "table/TableState.h"
#include "tools/sim/InvariantChecker.h"
#include "tools/sim/RoundSimulator.h"
#include "tools/sim/SimOptions.h"
#include "tools/sim/SimStats.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto parsed = th::SimOptions::parse(args);
    if (parsed.help) {
        std::cout << th::SimOptions::usage();
        return 0;
    }
    if (parsed.version) {
        std::cout << th::buildVersionLine("threehands-sim") << '\n';
        return 0;
    }
    if (!parsed.options) {
        std::cerr << "threehands-sim: " << parsed.error << '\n';
        return 2;
    }
    const th::SimOptions& options = *parsed.options;
    th::TableState::resetClassState();
    th::ScoreHistory::resetClassState();
    th::Log::setEnabled(false);

    const std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    th::SeededRandom random(seed);
    th::RoundSimulator simulator(random, options.sevensHigh, options.gameRounds);
    th::SimStats stats;

    const auto start = std::chrono::steady_clock::now();
    for (long long round = 1; round <= options.rounds; ++round) {
        const th::RoundRecord record = simulator.playRound();
        if (auto fault = th::InvariantChecker::check(record)) {
            std::cerr << "threehands-sim: invariant violated in round " << round << " (seed "
                      << seed << "): " << *fault << '\n';
            return 1;
        }
        stats.add(record);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    th::SimStats::RunInfo info;
    info.seed = seed;
    info.sevensHigh = options.sevensHigh;
    info.gameRounds = options.gameRounds;
    info.roundsPerSecond =
        elapsed.count() > 0 ? static_cast<double>(options.rounds) / elapsed.count() : 0.0;
    std::cout << (options.json ? stats.json(info) + "\n" : stats.text(info));
    return 0;
}
