// Each outcome of a round: message, dealer's line, payout, sound, statistics and win streaks.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "TableFixture.h"
#include "displays/ScoreHistory.h"
#include "profile/UserProfileManager.h"
#include "rewards/AchievementInterface.h"
#include "rewards/ProgressRecord.h"
#include "table/GameData.h"

namespace th {
namespace {

// Settles a round by calling the table's endGame directly with hand-set trick counts, then reads
// the result back from labels, coins, sounds and stored records. The counts, targets and stake
// live in static GameData fields that endGame reads, and it overwrites tricksTaken with scores, so
// a test fills them after the table is open and again before a further call. The parameterized
// case walks the rows of kOutcomes. Separate tests cover a payout at the int limit, the streak
// counters and a quest fed by a run of wins and losses.
struct Outcome {
    const char* name;
    std::array<int, 3> taken;  // with targets 2, 3, 5
    const char* message;
    const char* bubble;  // empty: the dealer says nothing
    int paidStakes;      // coins back, in stakes
    int wins;
    int sound;
    int streakAfter;  // "3roundOff" from 2 before the round
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in
// failures instead of the struct's bytes.
void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.name;
}

// Margins against targets 2, 3, 5 decide the outcome, seat 3 being the player. PlayerWins is -1,
// -1, +2; PlayerLoses is +2, -1, -1; PlayerSecond is +1, -2, +1, level with seat 1;
// EveryoneOnTarget is 0 for all three. The taken counts of a row add up to the ten tricks of a
// round.
const Outcome kOutcomes[] = {
    {"PlayerWins", {1, 2, 7}, "Game Over! You Win...", "Guest won this round", 3, 1, 5, 3},
    {"PlayerLoses",
     {4, 2, 4},
     "Game Over! You loose !!",
     "Sorry !, you lost this round",
     0,
     0,
     6,
     0},
    {"PlayerSecond",
     {3, 1, 6},
     "Game Over! You Come 2nd !!\nYou will get back your bet chips",
     "Try to win the next round",
     1,
     0,
     7,
     0},
    {"EveryoneOnTarget", {2, 3, 5}, "Game Over! Perfect Play...", "Welcome Guest", 1, 0, 7, 2},
};

class EndOfRoundTest : public TableFixture, public ::testing::WithParamInterface<Outcome> {
  protected:
    // Opens a table and stops its round before anything is dealt, so endGame sees only the
    // counts the case sets.
    void openQuietTable() {
        nextTargets({2, 3, 5});
        openTable();
        driver->frame();
        table().stopAllSequences();
    }
};

TEST_P(EndOfRoundTest, SettlesTheRound) {
    const Outcome& o = GetParam();
    // Starting from 2 tells the three results apart: 3 after a win, 0 after a broken streak, 2
    // when the round leaves it alone.
    store.setInt("3roundOff", 2);
    store.setString("5", ProgressRecord{4, false}.toText());
    openQuietTable();
    GameData::tricksRequired = {2, 3, 5};
    GameData::tricksTaken = o.taken;
    GameData::BetChips = 500;
    // Read after the table has opened, so the difference measured below comes from endGame alone.
    const int coins = UserProfileManager::Coins();
    sound.clear();

    table().endGame();
    driver->frame();

    EXPECT_EQ(label("Message Text"), o.message);
    EXPECT_EQ(driver->isActive("Message Text"), true);
    EXPECT_EQ(label("Dealer Text"), o.bubble);
    EXPECT_EQ(label("Pot Text"), "$ 0");
    EXPECT_EQ(UserProfileManager::Coins(), coins + o.paidStakes * 500);
    EXPECT_EQ(UserProfileManager::WinCoin(), o.paidStakes * 500);
    EXPECT_EQ(UserProfileManager::MatchWin(), o.wins);
    EXPECT_EQ(UserProfileManager::TotalMatches(), 1);
    EXPECT_EQ(label("PlayerCoins"), "$ " + std::to_string(coins + o.paidStakes * 500));
    // Must abort here when nothing was played, because back() on an empty list is undefined.
    ASSERT_FALSE(sound.played().empty());
    EXPECT_EQ(sound.played().back(), o.sound);
    EXPECT_EQ(store.getInt("3roundOff"), o.streakAfter);
    const int progress = ProgressRecord::parse(store.getString("5")).progress;
    // The record starts at progress 4. A broken streak is tested first and gives 0, a win gives 5,
    // and perfect play leaves 4.
    EXPECT_EQ(progress, o.streakAfter == 0 ? 0
                        : o.wins == 1      ? 5
                                           : 4)
        << "a broken streak cuts its achievement";

    // Scores are the next round's carries and go on the score card with the targets.
    for (int seat = 1; seat <= 3; ++seat) {
        const std::size_t i = static_cast<std::size_t>(seat - 1);
        // Computed from the row, since endGame has already replaced tricksTaken with the scores.
        // PlayerWins leaves -1, -1, 2.
        const int score = o.taken[i] - GameData::tricksRequired[i];
        EXPECT_EQ(GameData::tricksTaken[i], score);
        EXPECT_EQ(ScoreHistory::scoreOf(seat, 0), score);
        EXPECT_EQ(label("Score Text " + std::to_string(seat)), std::to_string(score));
    }
    EXPECT_EQ(ScoreHistory::trickThree, std::vector<int>{5});
}

// Test names may hold only letters, digits and underscores and must differ, which limits what a
// row can be called.
INSTANTIATE_TEST_SUITE_P(Outcomes, EndOfRoundTest, ::testing::ValuesIn(kOutcomes),
                         [](const auto& test) { return std::string(test.param.name); });

class PayoutTest : public TableFixture {};

TEST_F(PayoutTest, AWinOnABalanceNearTheTopStopsThereInsteadOfWrapping) {
    nextTargets({2, 3, 5});
    openTable();
    driver->frame();
    table().stopAllSequences();
    GameData::tricksRequired = {2, 3, 5};
    GameData::tricksTaken = {1, 2, 7};
    GameData::BetChips = 500;
    constexpr int kTop = std::numeric_limits<int>::max();
    // Leaves room for 100 coins while the win pays 3 x 500 = 1500, so both totals have to stop at
    // the maximum.
    UserProfileManager::Coins(kTop - 100);
    UserProfileManager::WinCoin(kTop - 100);

    table().endGame();

    EXPECT_EQ(UserProfileManager::Coins(), kTop);
    EXPECT_EQ(UserProfileManager::WinCoin(), kTop);
}

class StreakTest : public TableFixture {};

TEST_F(StreakTest, ReachedStreaksStayReachedAndAbsentCountersStart) {
    store.setInt("3roundOff", 7);
    store.setInt("6roundOff", 3);
    store.setInt("9roundOff", 9);
    openTable();
    // A count at or past its limit survives the cut, 7 becoming 3 and 9 staying 9, while the
    // unfinished 3 of "6roundOff" drops to 0.
    GameData::DecrementAchievement();
    EXPECT_EQ(store.getInt("3roundOff"), 3) << "past its limit it is set back to the limit";
    EXPECT_EQ(store.getInt("6roundOff"), 0);
    EXPECT_EQ(store.getInt("9roundOff"), 9);
    EXPECT_EQ(store.getInt("D3round"), 0);

    GameData::IncrementAchievement();
    EXPECT_EQ(store.getInt("3roundOff"), 4);
    EXPECT_EQ(store.getInt("6roundOff"), 1);
    EXPECT_EQ(store.getInt("D3round"), 1) << "an absent counter starts from 0";
}

TEST_F(StreakTest, TheDailyQuestOfWinsInARowCountsOnlyWinsInARow) {
    store.setString("107", ProgressRecord{}.toText());
    nextTargets({2, 3, 5});
    openTable();
    driver->frame();
    table().stopAllSequences();
    GameData::BetChips = 500;
    // W a round won, L a round lost, N the next day's cut; each with the quest's count after it.
    struct Step {
        char what;
        int progress;
    };
    // After the fourth step today's streak was made, so that loss takes nothing away.
    const Step steps[] = {
        {'W', 1}, {'W', 2}, {'W', 3}, {'L', 3}, {'N', 0}, {'W', 1}, {'L', 0}, {'W', 1},
        {'W', 2}, {'L', 0}, {'W', 1}, {'L', 0}, {'W', 1}, {'W', 2}, {'W', 3},
    };
    int n = 0;
    for (const Step& step : steps) {
        ++n;
        if (step.what == 'N') {
            AchievementInterface::Decrement(107);
        } else {
            // Set again for each round because the previous endGame left scores in tricksTaken,
            // for example -1, -1, 2 after a win.
            GameData::tricksRequired = {2, 3, 5};
            GameData::tricksTaken = step.what == 'W' ? std::array{1, 2, 7} : std::array{4, 2, 4};
            table().endGame();
            table().stopAllSequences();
        }
        EXPECT_EQ(ProgressRecord::parse(store.getString("107")).progress, step.progress)
            << "step " << n << " (" << step.what << ")";
    }
}

}  // namespace
}  // namespace th
