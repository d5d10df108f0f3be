// The statistics plots as numbers: the balance each coin movement left, and the rounds won.
#include "displays/StatsPlots.h"

#include <gtest/gtest.h>

#include <vector>

#include "profile/PlayerStats.h"

namespace th {
namespace {

// Checks the series behind the statistics plots: the values in order, and the low and high ends of
// their scale. The balance series is built from ledger entries made here, which all carry the same
// time, so their order in the list is what the plot has to follow. The win share series is held
// against the curve PlayerStats itself gives.
LedgerEntry moved(const char* reason, int amount, int balance) {
    return {"2026-12-24T08:14:33.120Z", reason, amount, balance};
}

TEST(StatsPlotsTest, TheBalancePlotIsTheLedgersBalancesInOrder) {
    const std::vector<LedgerEntry> ledger{moved("start", 10000, 10000), moved("stake", -500, 9500),
                                          moved("payout", 1500, 11000), moved("stake", -500, 10500),
                                          moved("wheel", 250, 10750)};
    const StatsPlots::Series s = StatsPlots::coinBalance(ledger);
    EXPECT_EQ(s.values, (std::vector<float>{10000, 9500, 11000, 10500, 10750}));
    // The ends are the extremes of the balances: 10000 less 500 is the lowest, and the payout of
    // 1500 on top of that makes 11000 the highest.
    EXPECT_FLOAT_EQ(s.low, 9500);
    EXPECT_FLOAT_EQ(s.high, 11000);
}

TEST(StatsPlotsTest, ALevelBalanceStillHasAScaleAndNoMovementsPlotNothing) {
    const StatsPlots::Series level =
        StatsPlots::coinBalance({moved("start", 10000, 10000), moved("stake", 0, 10000)});
    EXPECT_EQ(level.values, (std::vector<float>{10000, 10000}));
    EXPECT_FLOAT_EQ(level.low, 10000);
    // Equal ends would leave a scale of no height to divide by; how far the high end is raised is
    // left open.
    EXPECT_GT(level.high, level.low);
    EXPECT_TRUE(StatsPlots::coinBalance({}).values.empty());
}

TEST(StatsPlotsTest, TheWinSharePlotSpansNoneToAll) {
    PlayerStats stats;
    stats.addRound(5, 1, true);
    stats.addRound(3, -1, false);
    const StatsPlots::Series s = StatsPlots::roundWinShare(stats);
    EXPECT_EQ(s.values, stats.winShareCurve());
    EXPECT_FLOAT_EQ(s.low, 0.0F);
    EXPECT_FLOAT_EQ(s.high, 1.0F);
}

}  // namespace
}  // namespace th
