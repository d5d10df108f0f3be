// The score history: one entry per seat and round, in order, until it is cleared.
#include "displays/ScoreHistory.h"

#include <gtest/gtest.h>

namespace th {
namespace {

// Feeds rounds of scores and targets into ScoreHistory and reads back its per-seat lists. The
// history is static and outlives a test, so the fixture resets it before and after each one. A
// round is three addScore calls, one per seat, followed by one addTrick with the three targets.
class ScoreHistoryTest : public ::testing::Test {
  protected:
    void SetUp() override { ScoreHistory::resetClassState(); }
    void TearDown() override { ScoreHistory::resetClassState(); }

    // Takes values in seat order, while addScore itself expects the score first and the seat
    // second.
    static void playRound(int s1, int s2, int s3, std::array<int, 3> targets) {
        ScoreHistory::addScore(s1, 1);
        ScoreHistory::addScore(s2, 2);
        ScoreHistory::addScore(s3, 3);
        ScoreHistory::addTrick(targets);
    }
};

TEST_F(ScoreHistoryTest, KeepsEveryRoundInOrder) {
    playRound(1, -2, 1, {2, 3, 5});
    playRound(0, 0, 0, {5, 2, 3});
    playRound(-1, 3, -2, {3, 5, 2});
    EXPECT_EQ(ScoreHistory::finishedRounds(), 3);
    EXPECT_EQ(ScoreHistory::playerOneScores, (std::vector<int>{1, 0, -1}));
    EXPECT_EQ(ScoreHistory::playerTwoScores, (std::vector<int>{-2, 0, 3}));
    EXPECT_EQ(ScoreHistory::playerThreeScores, (std::vector<int>{1, 0, -2}));
    // Each list follows one seat through the rounds: the first targets of the three calls are 2, 5
    // and 3.
    EXPECT_EQ(ScoreHistory::trickOne, (std::vector<int>{2, 5, 3}));
    EXPECT_EQ(ScoreHistory::trickTwo, (std::vector<int>{3, 2, 5}));
    EXPECT_EQ(ScoreHistory::trickThree, (std::vector<int>{5, 3, 2}));
    // Seats count from 1 but rounds from 0, so this is seat 2 in the third round.
    EXPECT_EQ(ScoreHistory::scoreOf(2, 2), 3);
}

TEST_F(ScoreHistoryTest, IgnoresSeatsOutsideTheTable) {
    ScoreHistory::addScore(4, 0);
    ScoreHistory::addScore(4, 4);
    EXPECT_TRUE(ScoreHistory::playerOneScores.empty());
    EXPECT_TRUE(ScoreHistory::playerTwoScores.empty());
    EXPECT_TRUE(ScoreHistory::playerThreeScores.empty());
    // Reading an empty history gives 0 instead of failing, for a bad seat and for a valid one.
    EXPECT_EQ(ScoreHistory::scoreOf(0, 0), 0);
    EXPECT_EQ(ScoreHistory::scoreOf(1, 0), 0);
}

TEST_F(ScoreHistoryTest, ResetLeavesNoFinishedRounds) {
    playRound(1, -1, 0, {2, 3, 5});
    ScoreHistory::ResetScores();
    EXPECT_EQ(ScoreHistory::finishedRounds(), 0);
    EXPECT_TRUE(ScoreHistory::trickThree.empty());
    EXPECT_TRUE(ScoreHistory::playerThreeScores.empty());
}

}  // namespace
}  // namespace th
