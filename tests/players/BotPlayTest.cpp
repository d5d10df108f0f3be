// The opponent's card choice: leading, second and third to play, discards and the fallback.
#include <ostream>
#include <vector>

#include "BotFixture.h"

namespace th {
namespace {

// These tests check which card the opponent plays from a hand-built position. A TurnCase holds the
// position and the card expected, choose() copies it onto the fixture's table and hand, and Turn
// selects the strategy method that is then called. One test body serves the four instantiated
// groups, so a new rule is usually covered by adding a row, not code. GoogleTest builds a new
// fixture object for every case, and SetUp resets the class-wide table state and makes Hearts
// trump before choose() runs.
enum class Turn { First, Second, Third, Discard, Random };

// The rows are filled by position, so the field order here must match the braces in the tables.
// The two void lists have the same type and sit side by side: swapping them would still compile
// but would move the void to another seat.
struct TurnCase {
    const char* what;
    Turn turn;
    // Listed in the order received, which decides the result in the last-resort cases: from C9,
    // H12, H8 the expected card is H12, not the lower H8.
    std::vector<CardValue> hand;
    // Together with the hand these settle what counts as a master, the highest unplayed card of
    // its suit: H13 in hand is not one while H14 is listed here. Cards already on the table are
    // not repeated here.
    std::vector<CardValue> elsewhere;  // unplayed cards in the other hands
    // Pairs of card and seat in playing order, empty when seat 1 leads. Play goes 1, 2, 3 and
    // round again, so a trick led by seat 3 makes seat 1 second and leaves seat 2 to play last.
    std::vector<Move> trick;
    // Suits this seat is known to lack. With {C} it may ruff a Club, so the lead moves from C14 to
    // D14; with {C, H} it has no trump to ruff with and C14 is led after all.
    std::vector<int> voidNext;       // seat 2, which plays after seat 1
    // This seat matters when seat 1 leads, since both others still have to play. In the second and
    // third groups seat 3 has already played, and the list stays empty.
    std::vector<int> voidAfterNext;  // seat 3
    CardValue expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TurnCase. Without it a failing case would be shown as raw bytes instead of its description.
void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.what;
}

// BotFixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class BotTurns : public BotFixture, public ::testing::WithParamInterface<TurnCase> {
  protected:
    // Deals the hand, then fills in the unplayed cards, the trick and the voids, and asks the bot
    // for its card. Call it once per test: the hand is added to, not replaced, so a second call
    // would deal the same cards again.
    CardValue choose() {
        const auto& c = GetParam();
        // The hand has to be dealt before the unplayed cards are set, because unplayed() reads it
        // back from the bot.
        for (CardValue card : c.hand) {
            bot.add(card);
        }
        // An empty list clears all four suits and enters just the bot's own cards. The vector from
        // the case cannot be passed as an initializer_list, so the loop below appends the other
        // hands' cards. Suits run from 1 to 4 and index 0 to 3, hence the minus one.
        unplayed({});
        for (CardValue card : c.elsewhere) {
            table.remainingCards[static_cast<std::size_t>(card.suit - 1)].push_back(card.rank);
        }
        table.currentTrick = c.trick;
        // The outer index is the seat number minus one, so 1 is seat 2 and 2 is seat 3.
        table.noCards[1] = c.voidNext;
        table.noCards[2] = c.voidAfterNext;
        // There is no default branch, so a compiler with switch warnings on can point out an
        // enumerator added without a call here.
        switch (c.turn) {
            case Turn::First:
                return bot.firstTurn();
            case Turn::Second:
                return bot.secondTurn();
            case Turn::Third:
                return bot.thirdTurn();
            case Turn::Discard:
                return bot.throwLowCard();
            case Turn::Random:
                return bot.throwRandomCard();
        }
        // Reached just for a value outside the enumerators; it gives every path a return value.
        return {};
    }
};

// The method picked by the case must return exactly the expected card, suit and rank both. The
// failure text prints them as numbers, so [1,14] means the Ace of Clubs.
TEST_P(BotTurns, ChoosesTheCardItsRuleNames) {
    const CardValue card = choose();
    EXPECT_EQ(card, GetParam().expected)
        << GetParam().what << ": got [" << card.suit << "," << card.rank << "]";
}

// Trump is Hearts throughout.
INSTANTIATE_TEST_SUITE_P(
    Leading, BotTurns,
    ::testing::Values(TurnCase{"top trump first, even with side masters",
                               Turn::First,
                               {{H, 14}, {H, 9}, {C, 14}, {D, 8}},
                               {{H, 13}, {C, 13}, {D, 14}},
                               {},
                               {},
                               {},
                               {H, 14}},
                      TurnCase{"trump not master: cash a side master",
                               Turn::First,
                               {{H, 13}, {C, 14}, {D, 8}},
                               {{H, 14}, {C, 9}, {D, 14}},
                               {},
                               {},
                               {},
                               {C, 14}},
                      TurnCase{"pass a master the next seat may ruff",
                               Turn::First,
                               {{C, 14}, {D, 14}, {S, 8}},
                               {{C, 9}, {D, 9}, {S, 14}, {H, 10}},
                               {},
                               {C},
                               {},
                               {D, 14}},
                      TurnCase{"pass a master the seat after next may ruff",
                               Turn::First,
                               {{C, 14}, {D, 14}, {S, 8}},
                               {{C, 9}, {D, 9}, {S, 14}, {H, 10}},
                               {},
                               {},
                               {C},
                               {D, 14}},
                      TurnCase{"a seat void in the suit and in trump cannot ruff",
                               Turn::First,
                               {{C, 14}, {D, 14}, {S, 8}},
                               {{C, 9}, {D, 9}, {S, 14}, {H, 10}},
                               {},
                               {C, H},
                               {},
                               {C, 14}},
                      TurnCase{"no master to lead: discard",
                               Turn::First,
                               {{C, 13}, {D, 8}, {S, 9}},
                               {{C, 14}, {C, 9}, {C, 10}, {D, 14}, {S, 14}, {H, 10}},
                               {},
                               {},
                               {},
                               {S, 9}}));

// Seat 3 has led and seat 2 plays last, so its voids decide how much to spend. Against C10 with
// C14, C12 and C8 in hand, a possible ruff makes C12, the lowest winner, the right card; if seat 2
// lacks Hearts too, C14 is expected. A master is not enough by itself: C13 is the highest unplayed
// Club but loses to the led C14, so C8 goes. In the first discard case three Diamonds are unplayed
// (9, 13, 14) against two Spades (8, 14), which gives S8.
INSTANTIATE_TEST_SUITE_P(SecondToPlay, BotTurns,
                         ::testing::Values(TurnCase{"master when the last seat cannot ruff",
                                                    Turn::Second,
                                                    {{C, 14}, {C, 8}, {D, 9}},
                                                    {{C, 12}},
                                                    {{{C, 10}, 3}},
                                                    {},
                                                    {},
                                                    {C, 14}},
                                           TurnCase{"cheapest winner when the last seat may ruff",
                                                    Turn::Second,
                                                    {{C, 14}, {C, 12}, {C, 8}},
                                                    {{C, 9}},
                                                    {{{C, 10}, 3}},
                                                    {C},
                                                    {},
                                                    {C, 12}},
                                           TurnCase{
                                               "master when the last seat lacks the suit and trump",
                                               Turn::Second,
                                               {{C, 14}, {C, 12}, {C, 8}},
                                               {{C, 9}},
                                               {{{C, 10}, 3}},
                                               {C, H},
                                               {},
                                               {C, 14}},
                                           TurnCase{"trump led: the master trump",
                                                    Turn::Second,
                                                    {{H, 14}, {H, 9}},
                                                    {{H, 8}},
                                                    {{{H, 10}, 3}},
                                                    {H},
                                                    {},
                                                    {H, 14}},
                                           TurnCase{"lowest when its top is not the master",
                                                    Turn::Second,
                                                    {{C, 13}, {C, 8}},
                                                    {{C, 14}},
                                                    {{{C, 10}, 3}},
                                                    {},
                                                    {},
                                                    {C, 8}},
                                           TurnCase{"lowest when the master is below the led card",
                                                    Turn::Second,
                                                    {{C, 13}, {C, 8}},
                                                    {},
                                                    {{{C, 14}, 3}},
                                                    {},
                                                    {},
                                                    {C, 8}},
                                           TurnCase{"void without trumps: discard",
                                                    Turn::Second,
                                                    {{D, 9}, {S, 8}},
                                                    {{D, 14}, {D, 13}, {S, 14}},
                                                    {{{C, 10}, 3}},
                                                    {},
                                                    {},
                                                    {S, 8}},
                                           TurnCase{"void, the last seat may ruff: discard",
                                                    Turn::Second,
                                                    {{H, 9}, {D, 9}, {S, 8}},
                                                    {{D, 14}, {D, 13}, {S, 14}, {H, 14}},
                                                    {{{C, 10}, 3}},
                                                    {C},
                                                    {},
                                                    {S, 8}},
                                           TurnCase{"void with trumps: ruff low",
                                                    Turn::Second,
                                                    {{H, 12}, {H, 9}, {D, 9}},
                                                    {},
                                                    {{{C, 10}, 3}},
                                                    {},
                                                    {},
                                                    {H, 9}}));

// Nobody plays after seat 1 here, so the cheapest winning card is enough and a lost trick gets the
// lowest card. Over C10 and C11 the hand C14, C12, C9 gives C12. After a ruff with H8 even C14
// cannot win, so C8 goes, while an off-suit D14 does not compete and leaves C10 as the card to
// beat. When void, H14 is needed over H12, but H9 will do after a discard. A trump that cannot win
// is kept while a side card is held: H9, S10, S8 gives S8.
INSTANTIATE_TEST_SUITE_P(
    ThirdToPlay, BotTurns,
    ::testing::Values(TurnCase{"both followed: cheapest card above both",
                               Turn::Third,
                               {{C, 14}, {C, 12}, {C, 9}},
                               {},
                               {{{C, 10}, 2}, {{C, 11}, 3}},
                               {},
                               {},
                               {C, 12}},
                      TurnCase{"both followed and cannot beat: lowest",
                               Turn::Third,
                               {{C, 9}, {C, 8}},
                               {},
                               {{{C, 10}, 2}, {{C, 11}, 3}},
                               {},
                               {},
                               {C, 8}},
                      TurnCase{"second ruffed: lowest even if it could beat the lead",
                               Turn::Third,
                               {{C, 14}, {C, 8}},
                               {},
                               {{{C, 10}, 2}, {{H, 8}, 3}},
                               {},
                               {},
                               {C, 8}},
                      TurnCase{"second discarded: cheapest above the lead",
                               Turn::Third,
                               {{C, 14}, {C, 12}, {C, 8}},
                               {},
                               {{{C, 10}, 2}, {{D, 14}, 3}},
                               {},
                               {},
                               {C, 12}},
                      TurnCase{"second discarded and cannot beat: lowest",
                               Turn::Third,
                               {{C, 9}, {C, 8}},
                               {},
                               {{{C, 10}, 2}, {{D, 14}, 3}},
                               {},
                               {},
                               {C, 8}},
                      TurnCase{"void without trumps: discard",
                               Turn::Third,
                               {{D, 9}, {S, 8}},
                               {{D, 14}},
                               {{{C, 10}, 2}, {{C, 12}, 3}},
                               {},
                               {},
                               {S, 8}},
                      TurnCase{"void after a ruff: over-ruff as cheaply as possible",
                               Turn::Third,
                               {{H, 14}, {H, 9}, {D, 9}},
                               {},
                               {{{C, 10}, 2}, {{H, 12}, 3}},
                               {},
                               {},
                               {H, 14}},
                      TurnCase{"void after a ruff it cannot beat: lowest trump when only trumps",
                               Turn::Third,
                               {{H, 9}, {H, 8}},
                               {},
                               {{{C, 10}, 2}, {{H, 12}, 3}},
                               {},
                               {},
                               {H, 8}},
                      TurnCase{"void after a ruff it cannot beat: a side card",
                               Turn::Third,
                               {{H, 9}, {S, 10}, {S, 8}},
                               {},
                               {{{C, 10}, 2}, {{H, 12}, 3}},
                               {},
                               {},
                               {S, 8}},
                      TurnCase{"void after a discard: ruff low",
                               Turn::Third,
                               {{H, 14}, {H, 9}, {D, 9}},
                               {},
                               {{{C, 10}, 2}, {{D, 8}, 3}},
                               {},
                               {},
                               {H, 9}}));

// The count per suit takes in the bot's own cards. In the first case Clubs have three unplayed
// (13, 9, 14) and Diamonds four (10, 8, 14, 13), so the lowest Club goes. With two Clubs and two
// Spades the tie goes to Spades, suit 4 over suit 1. Hearts have the fewest in the third case,
// just H8, yet D13 is thrown because trumps are left out while a side card is held. The Random
// rows expect one fixed card: the first received of the chosen suit, so C9 and not C8.
INSTANTIATE_TEST_SUITE_P(
    Discards, BotTurns,
    ::testing::Values(TurnCase{"suit with the fewest unplayed cards",
                               Turn::Discard,
                               {{C, 13}, {C, 9}, {D, 10}, {D, 8}},
                               {{C, 14}, {D, 14}, {D, 13}},
                               {},
                               {},
                               {},
                               {C, 9}},
                      TurnCase{"equal counts: the higher suit number",
                               Turn::Discard,
                               {{C, 13}, {S, 12}, {S, 9}},
                               {{C, 14}},
                               {},
                               {},
                               {},
                               {S, 9}},
                      TurnCase{"never a trump while a side card is held",
                               Turn::Discard,
                               {{H, 8}, {D, 13}},
                               {{D, 14}, {D, 12}, {C, 8}},
                               {},
                               {},
                               {},
                               {D, 13}},
                      TurnCase{"skips suits it does not hold",
                               Turn::Discard,
                               {{D, 11}, {D, 10}},
                               {{D, 14}, {C, 8}, {S, 8}},
                               {},
                               {},
                               {},
                               {D, 10}},
                      TurnCase{"only trumps: the lowest trump",
                               Turn::Discard,
                               {{H, 12}, {H, 8}, {H, 10}},
                               {{C, 8}},
                               {},
                               {},
                               {},
                               {H, 8}},
                      TurnCase{"last resort: trump first, earliest received",
                               Turn::Random,
                               {{C, 9}, {H, 12}, {H, 8}},
                               {},
                               {},
                               {},
                               {},
                               {H, 12}},
                      TurnCase{"last resort without trumps: lowest suit, earliest received",
                               Turn::Random,
                               {{D, 12}, {C, 9}, {C, 8}},
                               {},
                               {},
                               {},
                               {},
                               {C, 9}}));

}  // namespace
}  // namespace th
