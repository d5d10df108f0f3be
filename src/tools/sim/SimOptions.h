// The simulator's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tools/sim/SeatPlayers.h"

namespace th {

struct SimOptions {
    long long rounds = 0;
    std::optional<std::uint64_t> seed;
    bool sevensHigh = false;
    bool json = false;
    int gameRounds = 3;
    // Streams played side by side, one process each.
    int jobs = 1;
    static constexpr int kMaxJobs = 256;
    // Set by --players: each seat's player, and every round dealt from a source of its own.
    std::optional<SeatPlayers> players;
    int stake = 500;
    long long firstRound = 1;  // with --players: the number, and so the seed, of the first round
    // With --players: a file to write every Expert decision to, one line each; empty for none.
    std::string decisionLog;

    struct Parsed;
    [[nodiscard]] static Parsed parse(std::span<const std::string_view> args);
    [[nodiscard]] static std::string usage();
};

// What the command line asked for: a run, the help text, the version, or a one-line complaint.
struct SimOptions::Parsed {
    std::optional<SimOptions> options;
    bool help = false;
    bool version = false;
    std::string error;
};

}  // namespace th
