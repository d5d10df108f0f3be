// Many rounds played as seeded streams, one worker process per stream, tallied together.
#pragma once

#include <cstdint>
#include <string>

#include "tools/sim/SimStats.h"

namespace th {

struct SimRun {
    long long rounds = 0;
    std::uint64_t seed = 0;
    bool sevensHigh = false;
    int gameRounds = 3;
    int jobs = 1;
};

class SimJobs {
  public:
    struct Result {
        SimStats stats;
        // The first fault a stream met ("invariant violated in round …"); empty when none.
        std::string fault;
    };

    // The rounds split over `jobs` streams; the same seed and jobs give the same tallies.
    // One stream plays in this process, exactly as a run without jobs would.
    [[nodiscard]] static Result run(const SimRun& run);

    // Stream 0 keeps the run's own seed; the others get well-spread seeds derived from it.
    [[nodiscard]] static std::uint64_t streamSeed(std::uint64_t seed, int stream);
    // Rounds of stream k: an even share, the first streams taking one more of the remainder.
    [[nodiscard]] static long long streamRounds(long long rounds, int jobs, int stream);
    // One stream, played here.
    [[nodiscard]] static Result playStream(const SimRun& run, int stream);
};

}  // namespace th
