// Which suit and rank pairs are cards, and the ranks the sevens carry.
#include "cards/CardValue.h"

#include <gtest/gtest.h>

namespace th {
namespace {

// Pins the card value rules: the default value is no card, equality needs both suit and rank, and
// the sevens change rank with the rule in force.
TEST(CardValue, DefaultIsTheNoCardValue) {
    EXPECT_TRUE(CardValue{}.isNone());
    EXPECT_FALSE((CardValue{1, 8}).isNone());
    EXPECT_EQ((CardValue{3, 12}), (CardValue{3, 12}));
    EXPECT_NE((CardValue{3, 12}), (CardValue{4, 12}));
}

TEST(CardValue, SevensRankSevenLowAndAboveTheAceHigh) {
    EXPECT_EQ(sevenRank(3, false), 7);
    EXPECT_EQ(sevenRank(4, false), 7);
    EXPECT_EQ(sevenRank(3, true), 16);
    EXPECT_EQ(sevenRank(4, true), 15);
}

TEST(CardValue, RealCardsAreEightToAceAndTheTwoSevens) {
    struct Case {
        CardValue card;
        bool real;
    };
    // The high ranks are tied to their suits: 16 is real only in suit 3 and 15 only in suit 4.
    // Suits 1 and 2 have no seven, so their ranks run from 8 to 14.
    const Case cases[] = {
        {{1, 8}, true},   {{2, 14}, true}, {{3, 7}, true},  {{4, 7}, true},   {{3, 16}, true},
        {{4, 15}, true},  {{1, 7}, false}, {{2, 7}, false}, {{3, 15}, false}, {{4, 16}, false},
        {{1, 15}, false}, {{0, 0}, false}, {{5, 8}, false}, {{1, 6}, false},  {{2, 17}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isRealCard(c.card), c.real) << c.card.suit << "/" << c.card.rank;
    }
}

}  // namespace
}  // namespace th
