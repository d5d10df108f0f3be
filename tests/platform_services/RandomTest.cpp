// The seeded random source: repeatable from a seed, and within its bounds.
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace th {
namespace {

// Checks that a seeded source repeats its run and keeps to its bounds. This helper alternates
// integer and real draws, 50 of each, so that the comparison of runs also covers how the two kinds
// share one state. It takes the source by reference and so advances the caller's.
std::vector<double> draws(SeededRandom& random) {
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(random.range(0, 30));
        out.push_back(random.rangeReal(-1.0, 1.0));
    }
    return out;
}

TEST(SeededRandom, SameSeedRepeatsTheRun) {
    SeededRandom first(12345);
    SeededRandom second(12345);
    SeededRandom other(54321);
    const auto run = draws(first);
    EXPECT_EQ(run, draws(second));
    EXPECT_NE(run, draws(other));
    // Read after 100 draws: the seed reported is the one given at construction, not the current
    // state.
    EXPECT_EQ(first.seed(), 12345U);
}

// The upper bound is excluded, so range(3, 7) may give 3 to 6. With 2000 draws over four values,
// the set shows that both ends are reached. range(-2, -1) leaves -2 as the sole choice.
TEST(SeededRandom, IntegersStayBelowTheExclusiveBoundAndReachBothEnds) {
    SeededRandom random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int n = random.range(3, 7);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 7);
        seen.insert(n);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(random.range(-2, -1), -2);
    }
}

// An empty or reversed range is no error: range(9, 3) gives 9.
TEST(SeededRandom, EmptyRangesGiveTheLowerBound) {
    SeededRandom random(7);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(9, 3), 9);
    EXPECT_EQ(random.rangeReal(2.5, 2.5), 2.5);
}

TEST(SeededRandom, RealsStayWithinTheBounds) {
    SeededRandom random(99);
    for (int i = 0; i < 2000; ++i) {
        const double x = random.rangeReal(500.0, 2000.0);
        ASSERT_GE(x, 500.0);
        // The upper bound itself is tolerated here, unlike for integers.
        ASSERT_LE(x, 2000.0);
    }
}

}  // namespace
}  // namespace th
