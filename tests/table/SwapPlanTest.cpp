// The exchanges that settle the carries: the player first, then the two opponents.
#include "table/SwapPlan.h"

#include <gtest/gtest.h>

#include <vector>

namespace th {
namespace {

using Step = SwapPlan::Step;

// Checks the exchanges that bring the carries of three seats back to zero. Each case pairs the
// carries, which add up to zero, with the exact steps expected in order. A step names the seat
// with the positive carry, which pulls, then the seat that gives, then the number of cards.
struct PlanCase {
    std::array<int, 3> carries;  // seats 1, 2, 3
    std::vector<Step> steps;
};

class SwapPlanCases : public ::testing::TestWithParam<PlanCase> {};

TEST_P(SwapPlanCases, SettlesEveryCarry) {
    const auto& c = GetParam();
    const auto steps = SwapPlan::plan(c.carries);
    EXPECT_EQ(steps, c.steps);
    // Replaying the steps on a copy checks the result apart from the expected list, and a step
    // without cards is refused.
    auto counts = c.carries;
    for (const auto& step : steps) {
        EXPECT_GE(step.cards, 1);
        SwapPlan::settle(step, counts);
    }
    EXPECT_EQ(counts, (std::array<int, 3>{0, 0, 0}));
}

// For {1, -3, 2}, seat 3 pulls 2 from seat 2, which leaves {1, -1, 0}, and then seat 1 pulls the
// last one.
INSTANTIATE_TEST_SUITE_P(Carries, SwapPlanCases,
                         ::testing::Values(PlanCase{{0, 0, 0}, {}},
                                           PlanCase{{-2, 0, 2}, {{3, 1, 2}}},
                                           PlanCase{{-1, -1, 2}, {{3, 1, 1}, {3, 2, 1}}},
                                           PlanCase{{1, -3, 2}, {{3, 2, 2}, {1, 2, 1}}},
                                           PlanCase{{2, 1, -3}, {{1, 3, 2}, {2, 3, 1}}},
                                           PlanCase{{3, -1, -2}, {{1, 3, 2}, {1, 2, 1}}},
                                           PlanCase{{1, -1, 0}, {{1, 2, 1}}},
                                           PlanCase{{-3, 1, 2}, {{3, 1, 2}, {2, 1, 1}}},
                                           PlanCase{{-1, 2, -1}, {{2, 3, 1}, {2, 1, 1}}}));

// Seat 3 is the player: named first it pulls, named second it gives. Seats 1 and 2 are the bots.
TEST(SwapPlanStep, TellsTheThreeKindsOfExchangeApart) {
    EXPECT_TRUE((Step{3, 1, 1}).playerPulls());
    EXPECT_TRUE((Step{2, 3, 1}).playerGives());
    EXPECT_TRUE((Step{1, 2, 1}).betweenBots());
    EXPECT_FALSE((Step{3, 2, 1}).betweenBots());
}

}  // namespace
}  // namespace th
