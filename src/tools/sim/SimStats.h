// Tallies of many simulated rounds: targets made, tricks taken and rounds won.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tools/sim/SimRound.h"

namespace th {

class SimStats {
  public:
    static constexpr std::array<int, 3> kTargets{5, 3, 2};

    void add(const SimRound& round);
    // Another stream's tallies, as if its rounds had been added here.
    void merge(const SimStats& other);

    // Every tally in one row, so a worker process can hand its stream back over a pipe.
    static constexpr std::size_t kCounterCount = 14;
    using Counters = std::array<long long, kCounterCount>;
    [[nodiscard]] Counters counters() const;
    [[nodiscard]] static SimStats fromCounters(const Counters& counters);

    [[nodiscard]] long long rounds() const { return rounds_; }
    // Per target (in kTargets order): share of rounds made, mean tricks, share of rounds won.
    [[nodiscard]] double madeShare(std::size_t target) const;
    [[nodiscard]] double meanTricks(std::size_t target) const;
    [[nodiscard]] double wonShareByTarget(std::size_t target) const;
    // Per seat 1..3, and 0 for rounds that no seat won.
    [[nodiscard]] double wonShareBySeat(int seat) const;

    struct RunInfo {
        std::uint64_t seed = 0;
        bool sevensHigh = false;
        int gameRounds = 3;
        double roundsPerSecond = 0;
    };
    [[nodiscard]] std::string text(const RunInfo& info) const;
    [[nodiscard]] std::string json(const RunInfo& info) const;

  private:
    [[nodiscard]] double share(long long count) const;

    long long rounds_ = 0;
    std::array<long long, 3> made_{};
    std::array<long long, 3> tricks_{};
    std::array<long long, 3> wonByTarget_{};
    std::array<long long, 4> wonBySeat_{};  // index 0: nobody won
};

}  // namespace th
