// The opponent's card choice: leading, second and third to play, discards and the fallback.
#include <ostream>
#include <vector>

#include "BotFixture.h"
#include "platform/Log.h"

namespace th {
namespace {

enum class Turn { First, Second, Third, Discard, Random };

struct TurnCase {
    const char* what;
    Turn turn;
    std::vector<CardValue> hand;
    std::vector<CardValue> elsewhere;  // unplayed cards in the other hands
    std::vector<Move> trick;
    std::vector<int> voidNext;       // seat 2, which plays after seat 1
    std::vector<int> voidAfterNext;  // seat 3
    CardValue expected;
};

void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.what;
}

class BotTurns : public BotFixture, public ::testing::WithParamInterface<TurnCase> {
  protected:
    CardValue choose() {
        const auto& c = GetParam();
        for (CardValue card : c.hand) {
            bot.add(card);
        }
        unplayed({});
        for (CardValue card : c.elsewhere) {
            table.remainingCards[static_cast<std::size_t>(card.suit - 1)].push_back(card.rank);
        }
        table.currentTrick = c.trick;
        table.noCards[1] = c.voidNext;
        table.noCards[2] = c.voidAfterNext;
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
        return {};
    }
};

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
