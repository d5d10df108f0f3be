// The card an opponent hands back in an exchange: never a trump or a card above the Queen,
// unless it holds nothing else.
#include <set>

#include "BotFixture.h"

namespace th {
namespace {

// Checks which card a bot gives back in an exchange. A card is givable when its rank is at most 12
// and its suit is not trump. The lowest and the random choice both pick among givable cards and
// fall back to the lowest card of the hand if there are none.
TEST(BotGiveBack, OnlyQueensAndBelowOutsideTrumpAreGivable) {
    EXPECT_TRUE(BotStrategy::isGivable({C, 12}, H));
    EXPECT_TRUE(BotStrategy::isGivable({S, 7}, H));
    EXPECT_FALSE(BotStrategy::isGivable({C, 13}, H));
    EXPECT_FALSE(BotStrategy::isGivable({S, 15}, H));
    EXPECT_FALSE(BotStrategy::isGivable({H, 8}, H));
}

// The trump 8 and the 13 drop out, which leaves 12, 10 and 9. The Club 9 wins although the trump 8
// has a lower rank.
TEST_F(BotFixture, GivesBackItsLowestGivableCard) {
    hold({{H, 8}, {S, 13}, {C, 12}, {D, 10}, {C, 9}});
    EXPECT_TRUE(bot.hasGivableCard(H));
    EXPECT_EQ(bot.lowestGivableCard(H), (CardValue{C, 9}));
}

// With nothing givable the trump rule is dropped too, and the lowest rank goes. The random choice
// takes the same fallback, so the seed does not matter.
TEST_F(BotFixture, WithOnlyTrumpsAndHighCardsGivesBackItsLowestCard) {
    hold({{S, 13}, {H, 9}, {C, 14}, {H, 8}, {D, 13}});
    EXPECT_FALSE(bot.hasGivableCard(H));
    EXPECT_EQ(bot.lowestGivableCard(H), (CardValue{H, 8}));
    SeededRandom random(5);
    EXPECT_EQ(bot.randomGivableCard(random, H), (CardValue{H, 8}));
}

TEST_F(BotFixture, RandomGiveBackDrawsOnlyAmongGivableCards) {
    hold({{H, 8}, {S, 13}, {C, 12}, {D, 10}, {C, 9}, {S, 14}});
    std::set<std::pair<int, int>> drawn;
    // A fresh source for each seed makes 60 separate first draws. The hand stays unchanged, since
    // choosing a card does not remove it.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SeededRandom random(seed);
        const CardValue c = bot.randomGivableCard(random, H);
        ASSERT_TRUE(BotStrategy::isGivable(c, H)) << c.suit << "/" << c.rank;
        ASSERT_TRUE(bot.holds(c));
        drawn.insert({c.suit, c.rank});
    }
    // The three are Clubs 12, Diamonds 10 and Clubs 9.
    EXPECT_EQ(drawn.size(), 3u) << "every givable card can be drawn";
}

// No hand is dealt here: the result is the "none" card, which callers have to test for.
TEST_F(BotFixture, EmptyHandHasNothingToGive) {
    EXPECT_TRUE(bot.lowestGivableCard(H).isNone());
    EXPECT_TRUE(bot.lowestCard().isNone());
}

TEST_F(BotFixture, CardsReceivedAreAppendedToTheirSuitInArrivalOrder) {
    hold({{C, 12}, {D, 9}, {C, 8}});
    EXPECT_TRUE(bot.removeCard({C, 12}));
    // The card has already gone, so a second removal reports false.
    EXPECT_FALSE(bot.removeCard({C, 12}));
    bot.add({C, 14});
    EXPECT_EQ(bot.myHand[0], (std::vector<int>{8, 14}));
    // The full list goes suit by suit, so the new Club comes before the Diamond that was there
    // earlier.
    EXPECT_EQ(bot.cards(), (std::vector<CardValue>{{C, 8}, {C, 14}, {D, 9}}));
}

}  // namespace
}  // namespace th
