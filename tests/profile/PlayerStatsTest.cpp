// The player's statistics: what each round and game adds, the recent rounds, damaged values.
#include "profile/PlayerStats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"
#include "profile/StoredValues.h"

namespace th {
namespace {

// The arguments of one addRound call. A balance of zero or more means the target was reached, and
// won is given separately because reaching the target does not by itself win the round.
struct Played {
    int target;
    int balance;
    bool won;
};

// One row of the table: the rounds to play in order on fresh statistics, then the totals expected
// after the last of them. Rows are filled by position, so a new field must be added to every row
// in the same place.
struct RoundsCase {
    const char* name;
    std::vector<Played> rounds;
    int roundsWon;
    int streak;
    int bestStreak;
    // Rounds played on each target, by position: two rounds on 5, one on 3 and one on 2 give {2,
    // 1, 1}.
    std::array<int, 3> held;  // targets 5, 3, 2
    // Those of the held rounds that ended with a balance of zero or more, in the same order of
    // targets.
    std::array<int, 3> made;
    // One letter per round, oldest first: W for a win, a dash for anything else.
    std::string recent;
};

class PlayerStatsRounds : public ::testing::TestWithParam<RoundsCase> {};

TEST_P(PlayerStatsRounds, EachRoundMovesTheCountsTheStreaksAndTheTargets) {
    const RoundsCase& c = GetParam();
    PlayerStats stats;
    for (const Played& p : c.rounds) {
        stats.addRound(p.target, p.balance, p.won);
    }
    EXPECT_EQ(stats.rounds, static_cast<int>(c.rounds.size()));
    EXPECT_EQ(stats.roundsWon, c.roundsWon);
    EXPECT_EQ(stats.streak, c.streak);
    EXPECT_EQ(stats.bestStreak, c.bestStreak);
    EXPECT_EQ(stats.held, c.held);
    EXPECT_EQ(stats.made, c.made);
    EXPECT_EQ(stats.recent, c.recent);
}

// The streak depends on the order of the rounds: W-WWW takes it through 1, 0, 1, 2, 3. The case
// name becomes part of the test name, so it must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Rounds, PlayerStatsRounds,
    ::testing::Values(
        RoundsCase{"ABrokenStreakKeepsItsBest",
                   {{5, 1, true}, {3, 0, true}, {2, -1, false}, {5, 0, true}},
                   3,
                   1,
                   2,
                   {2, 1, 1},
                   {2, 1, 0},
                   "WW-W"},
        RoundsCase{"ALaterStreakBeatsTheFirst",
                   {{2, 0, true}, {3, -2, false}, {5, 2, true}, {3, 1, true}, {2, 3, true}},
                   4,
                   3,
                   3,
                   {1, 2, 2},
                   {1, 1, 2},
                   "W-WWW"},
        // Made means reaching the target, whether or not the round was won.
        RoundsCase{"ATargetMadeExactlyCountsAsMadeWithoutAWin",
                   {{3, 0, false}, {3, -1, false}, {2, 0, false}},
                   0,
                   0,
                   0,
                   {0, 2, 1},
                   {0, 1, 1},
                   "---"},
        RoundsCase{"AnUnknownTargetCountsTheRoundOnly", {{4, 0, true}}, 1, 1, 1, {}, {}, "W"}),
    [](const ::testing::TestParamInfo<RoundsCase>& c) { return std::string(c.param.name); });

TEST(PlayerStatsTest, TheRecentRoundsKeepOnlyTheLatest) {
    PlayerStats stats;
    for (int i = 0; i < 5; ++i) {
        stats.addRound(5, 1, true);
    }
    // Exactly as many losses as the record holds, so the last of them pushes out the fifth win.
    for (std::size_t i = 0; i < PlayerStats::kRecentRounds; ++i) {
        stats.addRound(2, -1, false);
    }
    EXPECT_EQ(stats.recent, std::string(PlayerStats::kRecentRounds, PlayerStats::kNotWon))
        << "the five wins are older than the kept rounds";
    EXPECT_EQ(stats.roundsWon, 5) << "the counts keep every round";
    // The curve is worked out from the kept rounds alone. Were the five older wins still counted,
    // its last point would be above zero.
    const std::vector<float> curve = stats.winShareCurve();
    ASSERT_EQ(curve.size(), PlayerStats::kRecentRounds);
    EXPECT_FLOAT_EQ(curve.back(), 0.0F);
}

TEST(PlayerStatsTest, TheWinShareIsTheShareWonUpToEachRound) {
    PlayerStats stats;
    // The wins so far over the rounds so far: 1/1, 1/2, 2/3, 3/4, 3/5.
    for (const bool won : {true, false, true, true, false}) {
        stats.addRound(3, 0, won);
    }
    const std::vector<float> curve = stats.winShareCurve();
    const std::vector<float> expected{1.0F, 0.5F, 2.0F / 3.0F, 0.75F, 0.6F};
    ASSERT_EQ(curve.size(), expected.size());
    for (std::size_t i = 0; i < curve.size(); ++i) {
        EXPECT_FLOAT_EQ(curve[i], expected[i]) << "after round " << i + 1;
    }
    // With no rounds there is no share to give, so the curve has no points.
    EXPECT_TRUE(PlayerStats{}.winShareCurve().empty());
}

TEST(PlayerStatsTest, GamesCountWonAndLost) {
    PlayerStats stats;
    stats.addGame(true);
    stats.addGame(false);
    stats.addGame(true);
    EXPECT_EQ(stats.games, 3);
    EXPECT_EQ(stats.gamesWon, 2);
}

TEST(PlayerStatsTest, CountsStopAtTheirLimit) {
    PlayerStats stats;
    stats.rounds = StoredValues::kMaxCount;
    stats.roundsWon = StoredValues::kMaxCount;
    // The best streak is left at zero, so this one win must lift it to the streak as capped, not
    // to one past the limit.
    stats.streak = StoredValues::kMaxCount;
    stats.addRound(5, 0, true);
    EXPECT_EQ(stats.rounds, StoredValues::kMaxCount);
    EXPECT_EQ(stats.roundsWon, StoredValues::kMaxCount);
    EXPECT_EQ(stats.bestStreak, StoredValues::kMaxCount);
}

// Each test gets its own empty store. The log capture is ended in the destructor so that it also
// stops when an assertion leaves the test early.
class PlayerStatsStore : public ::testing::Test {
  protected:
    PlayerStatsStore() {
        StoredValues::resetWarnings();
        Log::startCapture();
    }
    ~PlayerStatsStore() override { Log::stopCapture(); }
    MemorySettingsStore store;
};

TEST_F(PlayerStatsStore, SavedStatisticsReadBackTheSame) {
    EXPECT_EQ(PlayerStats::load(store), PlayerStats{}) << "a new player has none";
    // Win, loss, win and a game won leave the counts, the streak and the recent rounds different
    // from a new player's, so a value lost on the way would show.
    PlayerStats stats;
    stats.addRound(5, 1, true);
    stats.addRound(3, -1, false);
    stats.addRound(2, 0, true);
    stats.addGame(true);
    stats.save(store);
    EXPECT_EQ(PlayerStats::load(store), stats);
}

TEST_F(PlayerStatsStore, DamagedValuesReadAsNothingAndTheRestStands) {
    PlayerStats stats;
    stats.addRound(5, 1, true);
    stats.addRound(3, 0, true);
    stats.save(store);
    // Three kinds of damage: a letter that is neither mark, a negative count, and text where a
    // number belongs. Each costs only its own value.
    store.setString("StatRecent", "WW<X>");
    store.setInt("StatBestStreak", -7);
    store.setString("StatGames", "many");
    const PlayerStats read = PlayerStats::load(store);
    EXPECT_TRUE(read.recent.empty()) << "other letters drop the recent rounds";
    EXPECT_EQ(read.bestStreak, 0);
    EXPECT_EQ(read.games, 0);
    EXPECT_EQ(read.rounds, 2);
    EXPECT_EQ(read.made, stats.made);

    // Every letter here is valid, so the length alone, one over the limit, rejects it. The string
    // is dropped whole, not cut to fit.
    store.setString("StatRecent", std::string(PlayerStats::kRecentRounds + 1, PlayerStats::kWon));
    EXPECT_TRUE(PlayerStats::load(store).recent.empty()) << "more rounds than are ever kept";
}

}  // namespace
}  // namespace th
