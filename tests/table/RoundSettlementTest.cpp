// The settlement of a finished round: outcome, payout, streaks and the chips' flights, from the
// balances and the stake alone.
#include "table/RoundSettlement.h"

#include <gtest/gtest.h>

namespace th {
namespace {

using Outcome = RoundOutcome;

// The rows fill this struct and the RoundSettlement inside it by position, so a field moved or
// added in either shifts the meaning of the numbers and bools in the table.
struct Case {
    const char* name;
    // Seat 1 comes first and the player sits third: {-1, 0, 2} gives winner 3 and PlayerWins.
    std::array<int, 3> balances;
    int stake;
    bool counts;
    RoundSettlement expected;
};

// GoogleTest prints a failing parameter through this operator; without it the row would show up as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

// Each row: balances, stake, whether the round counts; then outcome, winner, counts, paid,
// payout, streak grows, streak breaks and the chips' flights.
// clang-format off
const Case kCases[] = {
    {"PlayerWinsThePot", {-1, 0, 2}, 500, true,
     {Outcome::PlayerWins, 3, true, true, 1500, true, false, {{3, 1500}}}},
    {"ATieGoesToTheLowerSeat", {0, 2, 2}, 500, true,
     {Outcome::PlayerSecond, 2, true, true, 500, false, true, {{3, 500}, {2, 1500}}}},
    {"OpponentWinsAndThePlayerFellShort", {3, -1, -2}, 100, true,
     {Outcome::PlayerLoses, 1, true, false, 0, false, true, {{1, 300}}}},
    {"PlayerMadeTheTargetButCameSecond", {-2, 2, 0}, 100, true,
     {Outcome::PlayerSecond, 2, true, true, 100, false, true, {{3, 100}, {2, 300}}}},
    {"PlayerAheadOfTheTargetButBehindTheWinner", {3, -4, 1}, 250, true,
     {Outcome::PlayerSecond, 1, true, true, 250, false, true, {{3, 250}, {1, 750}}}},
    {"EveryoneOnTargetGetsTheStakeBack", {0, 0, 0}, 500, true,
     {Outcome::NoWinner, 0, true, true, 500, false, false, {{1, 500}, {2, 500}, {3, 500}}}},
    {"AllBelowTargetIsNoWinner", {-1, -2, 0}, 40, true,
     {Outcome::NoWinner, 0, true, true, 40, false, false, {{1, 40}, {2, 40}, {3, 40}}}},
    {"ADealPlayedAgainWinsNothing", {-1, 0, 2}, 500, false,
     {Outcome::PlayerWins, 3, false, false, 0, false, false, {}}},
    {"ADealPlayedAgainLosesNoStreak", {3, -1, -2}, 500, false,
     {Outcome::PlayerLoses, 1, false, false, 0, false, false, {}}},
    {"ACountedRoundWithoutStakePaysZeroAndFliesNoChips", {0, 0, 0}, 0, true,
     {Outcome::NoWinner, 0, true, true, 0, false, false, {}}},
};
// clang-format on

class RoundSettlementTest : public ::testing::TestWithParam<Case> {};

// Separate EXPECTs let a failing row report each wrong field at once. With balances {-1, 0, 2} and
// a stake of 500, seat 3 takes three stakes, 1500.
TEST_P(RoundSettlementTest, SettlesFromTheBalancesAndTheStake) {
    const Case& c = GetParam();
    const RoundSettlement s = settleRound(c.balances, c.stake, c.counts);
    EXPECT_EQ(s.outcome, c.expected.outcome);
    // Winner 0 stands for no winner, as when the balances are {0, 0, 0}.
    EXPECT_EQ(s.winner, c.expected.winner);
    EXPECT_EQ(s.counts, c.expected.counts);
    EXPECT_EQ(s.paid, c.expected.paid);
    EXPECT_EQ(s.payout, c.expected.payout);
    EXPECT_EQ(s.streakGrows, c.expected.streakGrows);
    EXPECT_EQ(s.streakBreaks, c.expected.streakBreaks);
    // The order of the flights counts too: the player's stake back, {3, 500}, comes before the
    // winner's {2, 1500}.
    EXPECT_EQ(s.flights, c.expected.flights);
}

// The row's name becomes part of the test's name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Rounds, RoundSettlementTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace th
