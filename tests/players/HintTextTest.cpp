// The hint's words for each kind of decision, and the tricks written as a player reads them.
#include "players/HintText.h"

#include <gtest/gtest.h>

namespace th {
namespace {

// Compares the hint sentences with whole expected lines, using choices that expecting fills with
// just an average, a card and a suit. Trump hints read the suit, the others the card.
ExpertChoice expecting(double tricks, CardValue card = {}, int suit = 0) {
    ExpertChoice c;
    c.tricks = tricks;
    c.card = card;
    c.suit = suit;
    return c;
}

TEST(HintTextTest, EachDecisionSaysTheChoiceAndTheTricksItExpects) {
    struct Case {
        std::string line;
        std::string expected;
    };
    // Averages show one decimal, halves go up and a final .0 is dropped: 1.25 reads 1.3, while
    // 4.04 reads 4 and 0.96 reads 1. An average above the target is not cut down, as in 6 of your
    // 5. Suit 5 stands for leaving trump to the next two cards.
    const Case cases[] = {
        {HintText::forPlay(expecting(4.04, {3, 12}), 5),
         "Play the Queen of Hearts: takes 4 of your 5 on average"},
        {HintText::forPlay(expecting(1.25, {1, 9}), 2),
         "Play the 9 of Clubs: takes 1.3 of your 2 on average"},
        {HintText::forTrump(expecting(5.33, {}, 3), 5),
         "Name Hearts: takes 5.3 of your 5 on average"},
        {HintText::forTrump(expecting(4.8, {}, 5), 5),
         "Let the next two cards decide: takes 4.8 of your 5 on average"},
        {HintText::forTrump(expecting(6.0, {}, 4), 5), "Name Spades: takes 6 of your 5 on average"},
        {HintText::forGiveBack(expecting(3.0, {2, 8}), 3),
         "Give back the 8 of Diamonds: takes 3 of your 3 on average"},
        {HintText::forPlay(expecting(0.96, {4, 15}), 3),
         "Play the 7 of Spades: takes 1 of your 3 on average"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.line, c.expected);
    }
}

TEST(HintTextTest, CourtCardsAndAcesGoByName) {
    EXPECT_EQ(HintText::cardName({1, 11}), "Jack of Clubs");
    EXPECT_EQ(HintText::cardName({2, 13}), "King of Diamonds");
    EXPECT_EQ(HintText::cardName({4, 14}), "Ace of Spades");
    // Rank 16 reads as a 7 here, as rank 15 does in the play hints.
    EXPECT_EQ(HintText::cardName({3, 16}), "7 of Hearts");
    EXPECT_EQ(HintText::cardName({3, 10}), "10 of Hearts");
}

}  // namespace
}  // namespace th
