// The opponent naming trump from five cards, and choosing between two suits after deferring.
#include <ostream>
#include <vector>

#include "BotFixture.h"

namespace th {
namespace {

// Deals five cards and checks the suit the opponent names, where 5 means it defers. A suit's total
// is the sum of rank plus one over its cards and has to reach 21. The later tests use the fixture
// directly to check the sorted totals and the choice between two offered suits.
struct TrumpCase {
    const char* what;
    std::vector<CardValue> hand;
    int suit;
};

void PrintTo(const TrumpCase& c, std::ostream* os) {
    *os << c.what;
}

class ChooseTrump : public BotFixture, public ::testing::WithParamInterface<TrumpCase> {};

TEST_P(ChooseTrump, NamesASuitOnlyFromTwentyOneUp) {
    for (CardValue c : GetParam().hand) {
        bot.add(c);
    }
    EXPECT_EQ(bot.chooseTrumpSuit(), GetParam().suit) << GetParam().what;
}

// D9 and D10 count 10 + 11 = 21 and are named; C10 and C8 count 11 + 9 = 20 and are not. The lone
// S15 counts 16.
INSTANTIATE_TEST_SUITE_P(
    Hands, ChooseTrump,
    ::testing::Values(
        TrumpCase{
            "nine and ten of Diamonds make 21", {{C, 8}, {D, 9}, {D, 10}, {H, 10}, {S, 11}}, D},
        TrumpCase{
            "eight and nine of Diamonds make 19", {{C, 8}, {D, 8}, {D, 9}, {H, 10}, {S, 11}}, 5},
        TrumpCase{"ten and eight make 20: defer", {{C, 10}, {C, 8}, {D, 9}, {H, 11}, {S, 12}}, 5},
        TrumpCase{"Ace and eight of Spades", {{S, 14}, {S, 8}, {C, 9}, {D, 10}, {H, 11}}, S},
        TrumpCase{
            "equal top totals name the lower suit", {{D, 14}, {D, 8}, {S, 14}, {S, 8}, {C, 9}}, D},
        TrumpCase{
            "high seven of Hearts counts 17", {{H, 16}, {H, 9}, {C, 10}, {D, 11}, {S, 12}}, H},
        TrumpCase{
            "a single high seven is not enough", {{S, 15}, {C, 9}, {C, 8}, {D, 10}, {H, 11}}, 5}));

TEST_F(BotFixture, TrumpChoiceLeavesTheTotalsSortedWithTheirSuits) {
    hold({{C, 8}, {D, 9}, {D, 10}, {H, 10}, {S, 11}});
    ASSERT_EQ(bot.chooseTrumpSuit(), D);
    // The two arrays run in parallel, highest total first: 21 belongs to Diamonds and 9 to Clubs.
    EXPECT_EQ(bot.val, (std::array<int, 4>{21, 12, 11, 9}));
    EXPECT_EQ(bot.suits, (std::array<int, 4>{D, S, H, C}));
}

TEST_F(BotFixture, ChoiceBetweenTwoSuitsAddsEachCardToItsSuitsTotal) {
    // Totals after the five cards: Clubs 9+10=19, Hearts 12, Spades 11, Diamonds 10.
    hold({{C, 8}, {C, 9}, {D, 9}, {H, 11}, {S, 10}});
    ASSERT_EQ(bot.chooseTrumpSuit(), 5);
    EXPECT_EQ(bot.chooseTrumpSuitFromTwo(C, 14, H, 14), C);  // 34 against 27
    // The offered cards do not pile up between calls: Hearts is again 12 + 13 = 25, without the
    // Ace from the call above.
    EXPECT_EQ(bot.chooseTrumpSuitFromTwo(H, 12, S, 12), H);  // 25 against 24
    EXPECT_EQ(bot.chooseTrumpSuitFromTwo(S, 12, D, 13), D);  // 24 against 24: the second
    EXPECT_EQ(bot.chooseTrumpSuitFromTwo(D, 13, S, 12), S);  // 24 against 24: the second
}

}  // namespace
}  // namespace th
