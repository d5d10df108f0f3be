// The opponent's bookkeeping around its choice: scratch totals, void deduction, Play itself
// and the legality test.
#include <vector>

#include "BotFixture.h"
#include "platform/Log.h"

namespace th {
namespace {

TEST_F(BotFixture, DiscardRebuildsItsScratchTotalsFromTheUnplayedCards) {
    hold({{C, 13}, {D, 10}});
    unplayed({{D, 14}, {S, 8}, {S, 9}, {S, 10}});
    bot.val = {99, 99, 99, 99};
    bot.suits = {4, 3, 2, 1};
    EXPECT_EQ(bot.throwLowCard(), (CardValue{C, 13}));
    EXPECT_EQ(bot.val, (std::array<int, 4>{3, 2, 1, 0}));
    EXPECT_EQ(bot.suits, (std::array<int, 4>{S, D, C, H}));
}

TEST_F(BotFixture, VoidDeductionRecordsSuitsWhoseUnplayedCardsAreAllHere) {
    // Diamonds are all in this hand and Spades are played out; Clubs and Hearts are not.
    hold({{D, 14}, {D, 9}, {C, 8}});
    unplayed({{C, 9}, {H, 10}});
    bot.addInfo(2);
    bot.addInfo(2);
    EXPECT_EQ(table.noCards[1], (std::vector<int>{D, S}));
    EXPECT_TRUE(table.noCards[0].empty());
}

TEST_F(BotFixture, PlayDeducesVoidsForBothOtherSeatsThenPlaysAndDropsTheCard) {
    hold({{D, 14}, {D, 9}, {C, 8}});
    unplayed({{C, 9}, {H, 10}, {S, 8}});
    // Both other seats are now taken to lack Diamonds and may ruff them, so the Ace of
    // Diamonds is not led and the low Diamond is discarded instead.
    const CardValue card = bot.Play();
    EXPECT_EQ(card, (CardValue{D, 9}));
    EXPECT_FALSE(bot.holds(card));
    EXPECT_EQ(bot.cardCount(), 2);
    EXPECT_EQ(table.noCards[1], (std::vector<int>{D}));
    EXPECT_EQ(table.noCards[2], (std::vector<int>{D}));
}

TEST_F(BotFixture, PlayOnACompleteTrickFallsBackToTheLastResort) {
    hold({{C, 9}, {H, 12}, {H, 8}});
    unplayed({});
    onTable({{{S, 8}, 2}, {{S, 9}, 3}, {{S, 10}, 1}});
    EXPECT_EQ(bot.Play(), (CardValue{H, 12}));
    EXPECT_EQ(bot.myHand[2], (std::vector<int>{8}));
}

TEST_F(BotFixture, PlayWithAnEmptyHandReturnsNoCardAndSaysSo) {
    unplayed({{C, 9}});
    Log::startCapture();
    EXPECT_TRUE(bot.Play().isNone());
    EXPECT_TRUE(Log::capturedContains("no card to play"));
    Log::stopCapture();
    EXPECT_EQ(bot.cardCount(), 0);
    BotStrategy unseated;
    unseated.add({C, 8});
    EXPECT_TRUE(unseated.Play().isNone());
    EXPECT_EQ(unseated.cardCount(), 1);
}

TEST_F(BotFixture, ValidMovesFollowSuitAndStayInRange) {
    hold({{C, 9}, {D, 12}});
    struct Case {
        std::vector<Move> trick;
        CardValue card;
        bool valid;
    };
    const Case cases[] = {
        {{}, {C, 9}, true},
        {{}, {0, 0}, false},
        {{}, {5, 9}, false},
        {{}, {C, 17}, false},
        {{}, {C, 6}, false},
        {{{{C, 10}, 3}}, {C, 9}, true},
        {{{{C, 10}, 3}}, {D, 12}, false},
        {{{{S, 10}, 3}}, {D, 12}, true},
    };
    for (const auto& c : cases) {
        table.currentTrick = c.trick;
        EXPECT_EQ(bot.isValidMove(c.card), c.valid) << c.card.suit << "/" << c.card.rank;
    }
}

}  // namespace
}  // namespace th
