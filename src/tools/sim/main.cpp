// threehands-sim: plays many rounds with the real rules, checking every round as it goes.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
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
#include "tools/sim/SeatStats.h"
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
    th::SeatPlayers players = options.players.value_or(th::SeatPlayers{});
    players.seed = seed;
    th::RoundSimulator simulator(random, options.sevensHigh, options.gameRounds, players);
    th::SimStats stats;
    th::SeatStats seat3(3, options.stake);

    const auto start = std::chrono::steady_clock::now();
    for (long long round = 1; round <= options.rounds; ++round) {
        // With chosen players every round has its own seed, so the deals do not depend on how
        // the rounds before went.
        const long long number = round + options.firstRound - 1;
        th::SeededRandom roundRandom(seed * 1000003ULL + static_cast<std::uint64_t>(number));
        if (options.players) {
            simulator.useRandom(roundRandom);
        }
        const th::RoundRecord record = simulator.playRound();
        if (auto fault = th::InvariantChecker::check(record)) {
            std::cerr << "threehands-sim: invariant violated in round " << round << " (seed "
                      << seed << "): " << *fault << '\n';
            return 1;
        }
        stats.add(record);
        seat3.add(record);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    th::SimStats::RunInfo info;
    info.seed = seed;
    info.sevensHigh = options.sevensHigh;
    info.gameRounds = options.gameRounds;
    info.roundsPerSecond =
        elapsed.count() > 0 ? static_cast<double>(options.rounds) / elapsed.count() : 0.0;
    if (!options.players) {
        std::cout << (options.json ? stats.json(info) + "\n" : stats.text(info));
        return 0;
    }
    if (options.json) {
        auto out = nlohmann::ordered_json::parse(stats.json(info));
        out["players"] = players.text();
        out["seat3"] = nlohmann::ordered_json::parse(seat3.json(simulator.decisionMs()));
        std::cout << out.dump() << "\n";
    } else {
        std::cout << "players " << players.text() << "\n"
                  << stats.text(info) << seat3.text(simulator.decisionMs());
    }
    return 0;
}
