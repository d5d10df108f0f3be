// Trick winners under both sevens rules, and which cards may follow.
#include "table/TrickRules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace th {
namespace {

// Checks which seat wins a trick and which cards a hand may play. A move pairs a card, suit then
// value, with the seat that played it, and a trick lists its moves in order of play, so the first
// one sets the led suit. The sevens rule is not passed in: it shows in the value of the card, 7
// for a low seven and 15 or 16 for the high ones.
constexpr int C = 1, D = 2, H = 3, S = 4;

// The winner is a seat number, not a position in the trick, and the seats often start from 2 or 3
// so that the two cannot be confused.
struct WinnerCase {
    const char* what;
    int trump;
    std::vector<Move> trick;
    int winner;
};

// GoogleTest finds this function by name and argument type, and prints the description when a case
// fails.
void PrintTo(const WinnerCase& c, std::ostream* os) {
    *os << c.what;
}

class TrickWinner : public ::testing::TestWithParam<WinnerCase> {};

TEST_P(TrickWinner, GoesToTheRightSeat) {
    const auto& c = GetParam();
    EXPECT_EQ(TrickRules::winner(c.trick, c.trump), c.winner) << c.what;
}

// The high sevens rank above trump, with 16 over 15 in either order of play. Otherwise the highest
// trump wins, and without one the highest card of the led suit: with H as trump, {C, 9}, {D, 14},
// {C, 10} goes to the 10, as the 14 did not follow.
INSTANTIATE_TEST_SUITE_P(
    BothSevensRules, TrickWinner,
    ::testing::Values(
        WinnerCase{"high seven of Spades beats trump Ace",
                   C,
                   {{{S, 15}, 1}, {{C, 14}, 2}, {{C, 13}, 3}},
                   1},
        WinnerCase{"high seven of Hearts beats high seven of Spades, led second",
                   D,
                   {{{D, 9}, 2}, {{S, 15}, 3}, {{H, 16}, 1}},
                   1},
        WinnerCase{"high seven of Hearts beats high seven of Spades, led first",
                   S,
                   {{{H, 16}, 3}, {{S, 15}, 1}, {{S, 14}, 2}},
                   3},
        WinnerCase{
            "no trump: highest of the led suit", H, {{{C, 9}, 1}, {{D, 14}, 2}, {{C, 10}, 3}}, 3},
        WinnerCase{"led card holds when nobody follows higher",
                   H,
                   {{{C, 12}, 2}, {{D, 14}, 3}, {{C, 10}, 1}},
                   2},
        WinnerCase{"two trumps: the higher wins, played second",
                   D,
                   {{{C, 14}, 1}, {{D, 13}, 2}, {{D, 8}, 3}},
                   2},
        WinnerCase{"two trumps: the higher wins, played last",
                   D,
                   {{{C, 14}, 1}, {{D, 8}, 2}, {{D, 13}, 3}},
                   3},
        WinnerCase{"a trump beats the Ace of the led suit",
                   S,
                   {{{H, 14}, 3}, {{H, 13}, 1}, {{S, 8}, 2}},
                   2},
        WinnerCase{"low seven of Hearts is the lowest trump",
                   H,
                   {{{H, 7}, 1}, {{H, 8}, 2}, {{C, 14}, 3}},
                   2},
        WinnerCase{"low seven of Spades loses its suit to the eight",
                   C,
                   {{{S, 7}, 2}, {{S, 8}, 3}, {{D, 9}, 1}},
                   3},
        WinnerCase{"trump led and followed", C, {{{C, 11}, 1}, {{C, 12}, 2}, {{H, 14}, 3}}, 2}));

TEST(TrickWinnerEmpty, AnEmptyTrickHasNoWinner) {
    // Seats count from 1, so 0 stands for no winner.
    EXPECT_EQ(TrickRules::winner({}, H), 0);
}

TEST(TrickLegality, MustFollowTheLedSuitWhenHeld) {
    const std::vector<CardValue> hand{{C, 8}, {H, 12}, {H, 9}, {S, 14}};
    const std::vector<Move> ledHearts{{{H, 10}, 1}};
    const std::vector<Move> ledDiamonds{{{D, 10}, 1}};
    // Nothing has been led, so the whole hand may be played, in its own order.
    EXPECT_EQ(TrickRules::legalMoves(hand, {}), hand);
    EXPECT_EQ(TrickRules::legalMoves(hand, ledHearts), (std::vector<CardValue>{{H, 12}, {H, 9}}));
    // The hand holds no card of the led suit, so each card is allowed. There is no duty to trump,
    // and legalMoves is not even told the trump suit.
    EXPECT_EQ(TrickRules::legalMoves(hand, ledDiamonds), hand);
    EXPECT_FALSE(TrickRules::isLegal(hand, ledHearts, {S, 14}));
    EXPECT_FALSE(TrickRules::isLegal(hand, {}, {D, 8}));  // not held
}

}  // namespace
}  // namespace th
