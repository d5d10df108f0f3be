// Streams of seeded rounds in worker processes: the same seed and jobs give the same tallies,
// the tallies add up, and one job is the plain run.
#include "tools/sim/SimJobs.h"

#include <gtest/gtest.h>

#include <set>

#include "displays/ScoreHistory.h"
#include "platform/Random.h"
#include "table/TableState.h"
#include "tools/sim/RoundSimulator.h"

namespace th {
namespace {

// The false and the 3 must match what OneJobIsThePlainRunOfTheSeed passes to its own
// RoundSimulator, or the two sides there would play by different settings.
SimRun runOf(long long rounds, std::uint64_t seed, int jobs) {
    return SimRun{rounds, seed, false, 3, jobs};
}

TEST(SimJobsTest, TheSameSeedAndJobsGiveTheSameTallies) {
    // 301 rounds over 4 jobs leave one over, so the total also shows that the remainder is played.
    const SimJobs::Result first = SimJobs::run(runOf(301, 42, 4));
    const SimJobs::Result again = SimJobs::run(runOf(301, 42, 4));
    ASSERT_EQ(first.fault, "");
    EXPECT_EQ(first.stats.rounds(), 301);
    EXPECT_EQ(first.stats.counters(), again.stats.counters());
    // Without this, a run that ignored its seed would pass the comparison above.
    EXPECT_NE(SimJobs::run(runOf(301, 43, 4)).stats.counters(), first.stats.counters());
}

TEST(SimJobsTest, TheTalliesAreTheSumOfTheStreamsPlayedOneByOne) {
    const SimRun run = runOf(50, 7, 3);
    SimStats sum;
    for (int stream = 0; stream < run.jobs; ++stream) {
        const SimJobs::Result part = SimJobs::playStream(run, stream);
        ASSERT_EQ(part.fault, "");
        sum.merge(part.stats);
    }
    EXPECT_EQ(SimJobs::run(run).stats.counters(), sum.counters());
}

TEST(SimJobsTest, OneJobIsThePlainRunOfTheSeed) {
    // Scores are kept per class, not per simulator, so rounds left by an earlier test would
    // otherwise carry into this one.
    TableState::resetClassState();
    ScoreHistory::resetClassState();
    SeededRandom random(9);
    RoundSimulator simulator(random, false, 3);
    SimStats plain;
    for (int round = 0; round < 40; ++round) {
        plain.add(simulator.playRound());
    }
    EXPECT_EQ(SimJobs::run(runOf(40, 9, 1)).stats.counters(), plain.counters());
}

TEST(SimJobsTest, RoundsSplitEvenlyAndStreamSeedsDiffer) {
    long long total = 0;
    for (int stream = 0; stream < 4; ++stream) {
        const long long share = SimJobs::streamRounds(10, 4, stream);
        // An even share would be 2.5, so a stream gets 2 or 3; with the total of 10 that means two
        // of each.
        EXPECT_TRUE(share == 2 || share == 3) << stream;
        total += share;
    }
    EXPECT_EQ(total, 10);
    // With fewer rounds than streams, the last stream has nothing to play.
    EXPECT_EQ(SimJobs::streamRounds(2, 4, 3), 0);
    std::set<std::uint64_t> seeds;
    for (int stream = 0; stream < 64; ++stream) {
        seeds.insert(SimJobs::streamSeed(5, stream));
    }
    EXPECT_EQ(seeds.size(), 64U);
    // Stream 0 keeps the run's own seed, which one job needs to match the plain run.
    EXPECT_EQ(SimJobs::streamSeed(5, 0), 5U);
}

TEST(SimStatsTest, CountersGoAndComeBackUnchanged) {
    const SimStats stats = SimJobs::run(runOf(30, 3, 1)).stats;
    const SimStats back = SimStats::fromCounters(stats.counters());
    EXPECT_EQ(back.counters(), stats.counters());
    EXPECT_EQ(back.text({}), stats.text({}));
}

}  // namespace
}  // namespace th
