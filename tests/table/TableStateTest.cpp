// The table state: seats and targets, the carry and round counter, and each card's bookkeeping.
#include "table/TableState.h"

#include <gtest/gtest.h>

#include <deque>

#include "displays/ScoreHistory.h"
#include "table/TableLabels.h"

namespace th {
namespace {

// Checks the bookkeeping of a table through a game: targets drawn and rotated, balances carried
// between rounds, unplayed cards and missing suits tracked, and rounds scored. Targets, counts and
// the round number are static in TableState, and the history is static in ScoreHistory, so the
// fixture resets both around each test. The trick in play, the unplayed cards and the void records
// belong to one TableState object. Cards are written as suit then value, and lists by seat or suit
// are indexed from number minus one.
constexpr int C = 1, D = 2, H = 3, S = 4;

// Answers each range with the next scripted value and notes the bounds asked for.
class ScriptedRandom final : public Random {
  public:
    explicit ScriptedRandom(std::deque<int> values) : values_(std::move(values)) {}
    int range(int minInclusive, int maxExclusive) override {
        asked.emplace_back(minInclusive, maxExclusive);
        // Once the script has run out the lower bound is returned, so a surplus draw does not fail
        // here but still shows up in asked.
        const int v = values_.empty() ? minInclusive : values_.front();
        if (!values_.empty()) {
            values_.pop_front();
        }
        return v;
    }
    // Real draws neither use up the script nor appear in asked.
    double rangeReal(double minInclusive, double) override { return minInclusive; }
    std::vector<std::pair<int, int>> asked;

  private:
    std::deque<int> values_;
};

class TableStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TableState::resetClassState();
        ScoreHistory::resetClassState();
    }
    // Static state would otherwise leak into whichever test runs next.
    void TearDown() override { SetUp(); }

    // Records one finished round: a score for each seat, then the targets it was played for. Set
    // tricksRequired before calling.
    static void recordRound(std::array<int, 3> scores) {
        for (int seat = 1; seat <= 3; ++seat) {
            ScoreHistory::addScore(scores[static_cast<std::size_t>(seat - 1)], seat);
        }
        ScoreHistory::addTrick(TableState::tricksRequired);
    }

    TableState table;
};

TEST_F(TableStateTest, PlayPassesOneTwoThreeAndSeatsAreFoundByTarget) {
    EXPECT_EQ(TableState::nextPlayer(1), 2);
    EXPECT_EQ(TableState::nextPlayer(2), 3);
    EXPECT_EQ(TableState::nextPlayer(3), 1);
    TableState::tricksRequired = {5, 2, 3};
    EXPECT_EQ(TableState::getPlayerID(5), 1);
    EXPECT_EQ(TableState::getPlayerID(3), 3);
    // No seat has the target 4, and 0 is not a seat number, so it can mean none found.
    EXPECT_EQ(TableState::getPlayerID(4), 0);
}

TEST_F(TableStateTest, FirstRoundDrawsOneOfTwoTargetOrders) {
    struct Case {
        int drawn;
        std::array<int, 3> targets;
    };
    for (const auto& c : {Case{1, {2, 3, 5}}, Case{2, {5, 2, 3}}}) {
        // setTricks clears firstRound, so without this reset the second case would rotate the
        // targets instead of drawing them.
        TableState::resetClassState();
        ScriptedRandom random({c.drawn});
        TableState::setTricks(random);
        EXPECT_EQ(TableState::tricksRequired, c.targets);
        EXPECT_FALSE(TableState::firstRound);
        ASSERT_EQ(random.asked.size(), 1u);
        // The upper bound is exclusive, so the draw gives 1 or 2, one for each order.
        EXPECT_EQ(random.asked[0], (std::pair{1, 3}));
    }
}

TEST_F(TableStateTest, LaterRoundsRotateTheTargetsRight) {
    // The first call draws 1 and gives {2, 3, 5}. Each later call moves the last target to the
    // front, and the third of them arrives back at {2, 3, 5}.
    ScriptedRandom random({1});
    TableState::setTricks(random);
    const std::array<std::array<int, 3>, 3> expected{{{5, 2, 3}, {3, 5, 2}, {2, 3, 5}}};
    for (const auto& targets : expected) {
        TableState::setTricks(random);
        EXPECT_EQ(TableState::tricksRequired, targets);
    }
    // Only the opening call asked for a number. The rotations use none.
    EXPECT_EQ(random.asked.size(), 1u);
}

TEST_F(TableStateTest, LeftRotationMovesTheFirstToTheBack) {
    std::array<int, 3> arr{2, 3, 5};
    TableState::leftRotateByOne(arr);
    EXPECT_EQ(arr, (std::array<int, 3>{3, 5, 2}));
}

TEST_F(TableStateTest, CarryIsLastRoundsBalanceAndTheCounterShowsTheNextRound) {
    TableState::tricksRequired = {2, 3, 5};
    recordRound({1, 1, -2});
    // closeTable clears the counts first, so the carry found afterwards must have come from the
    // history.
    TableState::closeTable();
    TableState::updateScoreRound();
    EXPECT_EQ(TableState::tricksTaken, (std::array<int, 3>{1, 1, -2}));
    // One round is finished and the game has three, so the label shows the round about to be
    // played, 2 of 3.
    EXPECT_EQ(TableLabels::roundLabel(ScoreHistory::finishedRounds(), TableState::Round),
              "Round 2/3");
    EXPECT_EQ(TableLabels::scoreLabel(TableState::tricksTaken[2], 3), "-2/3");
}

TEST_F(TableStateTest, FirstRoundOfTheFirstGameHasNoCarry) {
    TableState::updateScoreRound();
    EXPECT_EQ(TableState::tricksTaken, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(TableLabels::roundLabel(ScoreHistory::finishedRounds(), TableState::Round),
              "Round 1/3");
}

TEST_F(TableStateTest, ACompleteGameStartsANewOneWithAnEmptyHistory) {
    // With a game length of 2, the two rounds recorded below complete the game.
    TableState::Round = 2;
    recordRound({1, -1, 0});
    recordRound({2, -1, -1});
    // A carry is left in place so that the test can see it cleared when the new game starts.
    TableState::tricksTaken = {2, -1, -1};
    TableState::updateScoreRound();
    EXPECT_EQ(ScoreHistory::finishedRounds(), 0);
    EXPECT_EQ(TableState::tricksTaken, (std::array<int, 3>{0, 0, 0}));
    // The game length survives the new start: the history is empty but the label still ends in 2.
    EXPECT_EQ(TableLabels::roundLabel(ScoreHistory::finishedRounds(), TableState::Round),
              "Round 1/2");
}

TEST_F(TableStateTest, UnplayedCardsFollowTheSevensRule) {
    table.sevensAreHigh = true;
    table.initRemainingCards();
    // With high sevens, the first list starts at 8, and the two suits that have a seven hold it at
    // the front as 16 or 15.
    EXPECT_EQ(table.remainingCards[0], (std::vector<int>{8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(table.remainingCards[2], (std::vector<int>{16, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(table.remainingCards[3].front(), 15);
    TableState low;
    low.sevensAreHigh = false;
    low.initRemainingCards();
    EXPECT_EQ(low.remainingCards[2].front(), 7);
    EXPECT_EQ(low.remainingCards[3].front(), 7);
    // The second suit has no seven under the low rule either, which leaves the seven cards from 8
    // to 14.
    EXPECT_EQ(low.remainingCards[1].size(), 7u);
}

TEST_F(TableStateTest, EachCardLeavesTheUnplayedListsAndPassesTheMove) {
    table.trumpSuit = S;
    table.initRemainingCards();
    // recordMove returns true when the card completes the trick, and this is the first of three.
    EXPECT_FALSE(table.recordMove({H, 12}, 2));
    EXPECT_EQ(table.playerToMove, 3);
    EXPECT_EQ(table.currentTrick, (std::vector<Move>{{{H, 12}, 2}}));
    EXPECT_EQ(table.remainingCards[2], (std::vector<int>{16, 8, 9, 10, 11, 13, 14}));
}

// The second card is not a trump either, but a missing trump is recorded only for the seat that
// plays last.
TEST_F(TableStateTest, RenouncingSecondRecordsOnlyTheLedSuit) {
    table.trumpSuit = S;
    table.recordMove({H, 12}, 1);
    table.recordMove({C, 8}, 2);
    EXPECT_EQ(table.noCards[1], (std::vector<int>{H}));
}

TEST_F(TableStateTest, RenouncingLastWithoutTrumpingAlsoRecordsTrump) {
    struct Case {
        CardValue third;
        std::vector<int> voids;
    };
    // With S as trump and H led, {C, 8} neither follows nor trumps, so both suits are recorded.
    // {S, 8} trumps, so only H is missing, and {H, 8} follows, so nothing is.
    for (const auto& c : {Case{{C, 8}, {H, S}}, Case{{S, 8}, {H}}, Case{{H, 8}, {}}}) {
        TableState t;
        t.trumpSuit = S;
        t.recordMove({H, 12}, 1);
        t.recordMove({H, 13}, 2);
        EXPECT_TRUE(t.recordMove(c.third, 3));
        EXPECT_EQ(t.noCards[2], c.voids) << c.third.suit;
        // The move stays with seat 3 even where the 13 of seat 2 wins, as recordMove does not pass
        // it on after the third card.
        EXPECT_EQ(t.playerToMove, 3) << "the trick's winner moves next, not seat 1";
    }
}

TEST_F(TableStateTest, PlayingASuitTakesTheSeatOffItsVoidRecord) {
    table.trumpSuit = S;
    // The seat was thought to lack H, and playing one disproves that. The entry for C must stay.
    table.noCards[0] = {H, C};
    table.recordMove({H, 9}, 1);
    EXPECT_EQ(table.noCards[0], (std::vector<int>{C}));
}

TEST_F(TableStateTest, ResolvedTricksCountForTheWinnerUntilTenAreTaken) {
    table.trumpSuit = D;
    // Seat 2 wins each time, since its trump 8 beats the led 8 and the 14 of the led suit. From
    // the second pass on these cards have already left the unplayed lists, and recordMove has to
    // accept that.
    for (int trick = 0; trick < 10; ++trick) {
        // Checked before each trick, so the round must count as open with 0 to 9 tricks taken and
        // as over with 10.
        EXPECT_FALSE(TableState::isTerminal());
        table.recordMove({C, 8}, 1);
        table.recordMove({D, 8}, 2);
        table.recordMove({C, 14}, 3);
        EXPECT_EQ(table.resolveTrick(), 2);
        EXPECT_TRUE(table.currentTrick.empty());
    }
    EXPECT_TRUE(TableState::isTerminal());
    EXPECT_EQ(TableState::tricksTaken, (std::array<int, 3>{0, 10, 0}));
}

TEST_F(TableStateTest, RoundEndTurnsCountsIntoRecordedBalances) {
    TableState::tricksRequired = {2, 3, 5};
    TableState::tricksTaken = {3, 1, 6};
    // A balance is tricks taken minus target: 3 - 2 = 1, 1 - 3 = -2 and 6 - 5 = 1.
    const auto scores = TableState::settleRoundScores();
    EXPECT_EQ(scores, (std::array<int, 3>{1, -2, 1}));
    // The balances replace the counts in tricksTaken, so from here until closeTable the field has
    // another meaning.
    EXPECT_EQ(TableState::tricksTaken, scores);
    EXPECT_EQ(ScoreHistory::playerTwoScores, (std::vector<int>{-2}));
    EXPECT_EQ(ScoreHistory::trickThree, (std::vector<int>{5}));
    TableState::closeTable();
    EXPECT_EQ(TableState::tricksTaken, (std::array<int, 3>{0, 0, 0}));
}

TEST_F(TableStateTest, ClosingAfterTheLastTrickBeforeScoringStillClearsTheCounts) {
    TableState::tricksTaken = {2, 3, 5};
    TableState::closeTable();
    EXPECT_EQ(TableState::tricksTaken, (std::array<int, 3>{0, 0, 0}));
}

TEST_F(TableStateTest, RoundWinnerIsTheStrictlyBestPositiveBalance) {
    // Seats 1 and 3 tie at 1 and the lower seat wins, because a later seat has to be strictly
    // better. With {0, 0, 0} no balance is positive, so the result is 0.
    EXPECT_EQ(TableState::roundWinner({1, -2, 1}), 1);
    EXPECT_EQ(TableState::roundWinner({-1, -1, 2}), 3);
    EXPECT_EQ(TableState::roundWinner({0, 0, 0}), 0);
    EXPECT_EQ(TableState::roundWinner({-2, 1, 1}), 2);
}

TEST_F(TableStateTest, ResetRestoresTheValuesAnAppStartsWith) {
    // Each value is moved away from its start first, or the checks below would pass without a
    // reset.
    TableState::firstRound = false;
    TableState::BetChips = 2000;
    TableState::Round = 9;
    TableState::tricksRequired = {2, 3, 5};
    TableState::resetClassState();
    EXPECT_TRUE(TableState::firstRound);
    EXPECT_EQ(TableState::BetChips, 500);
    EXPECT_EQ(TableState::Round, 3);
    EXPECT_EQ(TableState::tricksRequired, (std::array<int, 3>{0, 0, 0}));
}

}  // namespace
}  // namespace th
