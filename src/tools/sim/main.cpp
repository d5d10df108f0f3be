// threehands-sim: plays many rounds with the real rules, checking every round as it goes.
#include <chrono>
#include <cstdio>
#include <fstream>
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
#include "tools/sim/SimJobs.h"
#include "tools/sim/SimOptions.h"
#include "tools/sim/SimStats.h"

namespace {

// Runs the simulator from the command line and reports through its exit code: 0 when done, 1 when
// a run fails, 2 for a bad command line or a log that cannot be opened. main() parses the options,
// settles the seed and picks one of two ways to play. playStreams() hands all rounds to SimJobs,
// while playWithPlayers() plays them one after another and stops at the first fault. Both take the
// start time just before playing and call runInfo() once play has succeeded.
th::SimStats::RunInfo runInfo(const th::SimOptions& options, std::uint64_t seed,
                              std::chrono::steady_clock::time_point start) {
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    th::SimStats::RunInfo info;
    info.seed = seed;
    info.sevensHigh = options.sevensHigh;
    info.gameRounds = options.gameRounds;
    // The requested number of rounds stands for the number played, which holds because a run that
    // stops early returns before this call. A clock that has not moved gives 0 instead of a
    // division by zero.
    info.roundsPerSecond =
        elapsed.count() > 0 ? static_cast<double>(options.rounds) / elapsed.count() : 0.0;
    return info;
}

// The computer's rules in every seat, over one or more seeded streams.
int playStreams(const th::SimOptions& options, std::uint64_t seed) {
    const th::SimRun run{options.rounds, seed, options.sevensHigh, options.gameRounds,
                         options.jobs};
    const auto start = std::chrono::steady_clock::now();
    const th::SimJobs::Result result = th::SimJobs::run(run);
    // Checked before anything is printed, so a failed run leaves no statistics on standard output.
    if (!result.fault.empty()) {
        std::cerr << "threehands-sim: " << result.fault << '\n';
        return 1;
    }
    const th::SimStats::RunInfo info = runInfo(options, seed, start);
    std::cout << (options.json ? result.stats.json(info) + "\n" : result.stats.text(info));
    return 0;
}

// Chosen players in each seat: every round is dealt from a seed of its own, so runs with other
// players see the same deals, and seat 3's results are printed.
int playWithPlayers(const th::SimOptions& options, std::uint64_t seed) {
    // The log is opened first, so a path that cannot be written costs no rounds.
    std::ofstream log;
    // Without a path the stream stays closed, and is_open() later skips the writing.
    if (!options.decisionLog.empty()) {
        log.open(options.decisionLog);
        if (!log) {
            std::cerr << "threehands-sim: cannot write the decision log '" << options.decisionLog
                      << "'\n";
            return 2;
        }
    }
    th::TableState::resetClassState();
    th::ScoreHistory::resetClassState();
    th::SeededRandom random(seed);
    // A copy, since the options are const and the run's seed has to be filled in.
    th::SeatPlayers players = *options.players;
    players.seed = seed;
    th::RoundSimulator simulator(random, options.sevensHigh, options.gameRounds, players);
    th::SimStats stats;
    th::SeatStats seat3(3, options.stake);

    const auto start = std::chrono::steady_clock::now();
    for (long long round = 1; round <= options.rounds; ++round) {
        const long long number = round + options.firstRound - 1;
        // The seed depends only on the run's seed and the round's number, not on how much chance
        // earlier rounds used up. With seed 7 and firstRound 101, the first round gets 7 * 1000003
        // + 101 = 7000122, the same as round 101 of a run started at 1. The unsigned arithmetic
        // wraps on overflow.
        th::SeededRandom roundRandom(seed * 1000003ULL + static_cast<std::uint64_t>(number));
        simulator.useRandom(roundRandom);
        const th::SimRound record = simulator.playRound();
        // A round is checked before it is tallied. The message gives the position in this run, not
        // the number shifted by firstRound.
        if (auto fault = th::InvariantChecker::check(record)) {
            std::cerr << "threehands-sim: invariant violated in round " << round << " (seed "
                      << seed << "): " << *fault << '\n';
            return 1;
        }
        stats.add(record);
        seat3.add(record);
    }
    // Taken before the log is written, so that the time spent on the file does not lower the
    // rounds per second.
    const th::SimStats::RunInfo info = runInfo(options, seed, start);
    if (log.is_open()) {
        for (const th::ExpertDecision& d : simulator.decisions()) {
            char ms[32];
            std::snprintf(ms, sizeof ms, "%.4f", d.ms);
            char cpu[32];
            std::snprintf(cpu, sizeof cpu, "%.4f", d.cpuMs);
            log << th::ExpertDecision::name(d.kind) << ' ' << d.seat << ' ' << d.options << ' '
                << (d.cut ? 1 : 0) << ' ' << ms << ' ' << d.deals << ' ' << cpu << '\n';
        }
        // Output is buffered, so an error such as a full disk may show only when close() flushes
        // it; the stream is therefore tested after closing.
        log.close();
        if (!log) {
            std::cerr << "threehands-sim: the decision log '" << options.decisionLog
                      << "' could not be written in full\n";
            return 1;
        }
    }
    if (options.json) {
        // The finished text is parsed back so that the players and seat 3 become further keys, at
        // the end, of the same object.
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

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto parsed = th::SimOptions::parse(args);
    // Help comes first, then the version, and only then a parse error, so a request for help is
    // answered even if the parser also reports a fault.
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
    th::Log::setEnabled(false);
    // The optional is tested for presence, so a given seed of 0 is kept. A random seed is passed
    // on like a given one and appears in the report, which lets the run be repeated.
    const std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    return options.players ? playWithPlayers(options, seed) : playStreams(options, seed);
}
