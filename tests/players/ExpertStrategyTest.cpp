// The Expert decides from its seat's record alone, the same way every time for a seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "cards/Deck.h"
#include "platform/Random.h"
#include "players/ExpertStrategy.h"
#include "table/TableState.h"
#include "table/TrickRules.h"

namespace th {
namespace {

constexpr int C = 1, D = 2, H = 3, S = 4;

// No time cap: the choice then depends on the seed and the record only.
ExpertBudget untimed(int samples) {
    ExpertBudget b;
    b.samples = samples;
    b.timeCap = std::chrono::milliseconds(0);
    return b;
}

std::vector<CardValue> without(std::vector<CardValue> cards, const std::vector<CardValue>& gone) {
    std::erase_if(cards, [&gone](CardValue c) {
        return std::find(gone.begin(), gone.end(), c) != gone.end();
    });
    return cards;
}

// A round after its first trick, seats 1 and 2 holding `rest` shared out by the seed: seat 3
// led the Ace of Clubs and both others followed, so no void is shown.
struct Table {
    TableState table;
    std::array<std::vector<CardValue>, 3> hands;
    std::vector<Move> plays{Move({C, 14}, 3), Move({C, 8}, 1), Move({C, 9}, 2)};

    explicit Table(std::uint64_t shareSeed) {
        table.trumpSuit = S;
        table.sevensAreHigh = false;
        table.initRemainingCards();
        hands[2] = {{S, 14}, {S, 12}, {H, 14}, {H, 9}, {D, 13}, {D, 10}, {C, 12}, {S, 7}, {H, 8}};
        std::vector<CardValue> rest = without(Deck::buildOrder(false), hands[2]);
        rest = without(rest, {{C, 14}, {C, 8}, {C, 9}});
        SeededRandom random(shareSeed);
        for (std::size_t i = rest.size(); i > 1; --i) {
            std::swap(rest[i - 1], rest[static_cast<std::size_t>(random.range(0, int(i)))]);
        }
        hands[0].assign(rest.begin(), rest.begin() + 9);
        hands[1].assign(rest.begin() + 9, rest.end());
        for (const Move& m : plays) {
            if (table.recordMove(m.cardValue, m.playerID)) {
                table.playerToMove = table.resolveTrick();
            }
        }
    }
    [[nodiscard]] SeatView view() const {
        return buildSeatView(table, 3, hands[2], plays, {3, false}, {});
    }
};

TEST(ExpertStrategy, HiddenHandsThatFitTheRecordCannotChangeTheChoice) {
    TableState::resetClassState();
    TableState::tricksRequired = {2, 3, 5};
    const Table first(1);
    const Table second(2);
    ASSERT_NE(first.hands[0], second.hands[0]);  // the other seats really hold other cards
    const SeatView a = first.view();
    const SeatView b = second.view();
    EXPECT_EQ(a, b);
    ExpertStrategy expertA(42, untimed(4));
    ExpertStrategy expertB(42, untimed(4));
    const ExpertChoice ca = expertA.choosePlay(a);
    const ExpertChoice cb = expertB.choosePlay(b);
    EXPECT_EQ(ca.card, cb.card);
    EXPECT_EQ(ca.payout, cb.payout);
    EXPECT_EQ(ca.samples, 4);
    EXPECT_TRUE(TrickRules::isLegal(a.hand, a.openTrick(), ca.card));
}

// Knowing the opponents play the Classic rules tells it how they play, not what they hold.
TEST(ExpertStrategy, HiddenHandsCannotChangeTheChoiceWhenTheOpponentsPlayKnownRules) {
    TableState::resetClassState();
    TableState::tricksRequired = {2, 3, 5};
    for (std::uint64_t other = 2; other <= 4; ++other) {
        const Table first(1);
        const Table second(other);
        ASSERT_NE(first.hands[1], second.hands[1]);
        ExpertStrategy expertA(42, untimed(6), ExpertSeating::atTable(false));
        ExpertStrategy expertB(42, untimed(6), ExpertSeating::atTable(false));
        const ExpertChoice ca = expertA.choosePlay(first.view());
        const ExpertChoice cb = expertB.choosePlay(second.view());
        EXPECT_EQ(ca.card, cb.card);
        EXPECT_EQ(ca.payout, cb.payout);
        EXPECT_EQ(ca.tricks, cb.tricks);
        EXPECT_EQ(ca.samples, 6);
        EXPECT_FALSE(ca.cut);
    }
}

TEST(ExpertStrategy, OneSeedGivesTheSameChoiceTwiceForEveryKindOfDecision) {
    TableState::resetClassState();
    TableState::tricksRequired = {2, 3, 5};
    const SeatView view = Table(5).view();
    SeatView five;
    five.seat = 3;
    five.call = {3, false};
    five.targets = {2, 3, 5};
    five.hand = {{S, 14}, {S, 13}, {H, 9}, {D, 8}, {C, 10}};
    SeatView exchange = view;
    exchange.played.clear();
    exchange.hand.push_back({C, 14});
    const std::vector<CardValue> candidates{{H, 9}, {D, 10}, {H, 8}};
    for (int round = 0; round < 2; ++round) {
        ExpertStrategy one(7, untimed(3));
        ExpertStrategy two(7, untimed(3));
        EXPECT_EQ(one.choosePlay(view).card, two.choosePlay(view).card);
        EXPECT_EQ(one.chooseTrump(five).suit, two.chooseTrump(five).suit);
        EXPECT_EQ(one.chooseGiveBack(exchange, 1, {C, 13}, candidates).card,
                  two.chooseGiveBack(exchange, 1, {C, 13}, candidates).card);
    }
}

TEST(ExpertStrategy, NamesTheSuitOfAFiveCardRunOfTopCards) {
    SeatView five;
    five.seat = 1;
    five.call = {1, false};
    five.targets = {5, 3, 2};
    five.hand = {{D, 14}, {D, 13}, {D, 12}, {D, 11}, {D, 10}};
    ExpertStrategy expert(3, untimed(3));
    const ExpertChoice choice = expert.chooseTrump(five);
    EXPECT_EQ(choice.suit, D);
    EXPECT_EQ(choice.samples, 3);
    EXPECT_GE(choice.tricks, 5.0);
}

TEST(ExpertStrategy, HandsBackOneOfTheCardsItMayGiveAfterSearchingEveryDeal) {
    TableState::resetClassState();
    SeatView view;
    view.seat = 1;
    view.trumpSuit = H;
    view.call = {1, false};
    view.targets = {5, 3, 2};
    view.hand = {{H, 14}, {H, 13}, {H, 12}, {H, 11}, {H, 10},
                 {S, 14}, {S, 13}, {D, 14}, {D, 13}, {C, 8}};
    // Pulling the King of Clubs from seat 3: the bare 8 of Clubs or the King of Diamonds goes.
    const std::vector<CardValue> candidates{{C, 8}, {D, 13}};
    ExpertStrategy expert(9, untimed(4));
    const ExpertChoice choice = expert.chooseGiveBack(view, 3, {C, 13}, candidates);
    EXPECT_TRUE(std::find(candidates.begin(), candidates.end(), choice.card) != candidates.end());
    EXPECT_EQ(choice.samples, 4);
}

// A node budget far too small for a whole decision: it stops a card to play after a deal or
// two, and says so, while trump and the card handed back keep every deal and are not cut.
TEST(ExpertStrategy, TheNodeBudgetCutsTheCardToPlayButNotTrumpNorTheCardHandedBack) {
    TableState::resetClassState();
    TableState::tricksRequired = {2, 3, 5};
    ExpertBudget tight = untimed(6);
    tight.nodes = 200;
    SeatView five;
    five.seat = 3;
    five.call = {3, false};
    five.targets = {2, 3, 5};
    five.hand = {{S, 14}, {S, 13}, {H, 9}, {D, 8}, {C, 10}};
    SeatView exchange = Table(5).view();
    exchange.played.clear();
    exchange.hand.push_back({C, 14});
    const std::vector<CardValue> candidates{{H, 9}, {D, 10}, {H, 8}};
    for (const ExpertSeating& seating : {ExpertSeating::untold(), ExpertSeating::atTable(false)}) {
        ExpertStrategy expert(11, tight, seating);
        const ExpertChoice play = expert.choosePlay(Table(5).view());
        EXPECT_LT(play.samples, 6);
        EXPECT_TRUE(play.cut);
        for (const ExpertChoice& kept :
             {expert.chooseTrump(five), expert.chooseTrumpFromTwo(five, S, H),
              expert.chooseGiveBack(exchange, 1, {C, 13}, candidates)}) {
            EXPECT_EQ(kept.samples, 6);
            EXPECT_FALSE(kept.cut);
        }
    }
}

// With every card of the hand to choose from, the worse ones drop out as the deals go; the card
// chosen is one that stayed in and was searched on every deal.
TEST(ExpertStrategy, TheCardHandedBackFromAWholeHandIsSearchedOnEveryDeal) {
    TableState::resetClassState();
    TableState::tricksRequired = {2, 3, 5};
    SeatView exchange = Table(5).view();
    exchange.played.clear();
    exchange.hand.push_back({C, 14});
    ASSERT_EQ(exchange.hand.size(), 10U);
    for (const std::uint64_t seed : {1U, 2U, 3U}) {
        ExpertStrategy expert(seed, untimed(16), ExpertSeating::atTable(true));
        const ExpertChoice choice = expert.chooseGiveBack(exchange, 1, {C, 13}, exchange.hand);
        EXPECT_NE(std::find(exchange.hand.begin(), exchange.hand.end(), choice.card),
                  exchange.hand.end());
        EXPECT_EQ(choice.samples, 16) << "seed " << seed;
        EXPECT_FALSE(choice.cut);
        // Giving back the Ace of trumps for a King of Clubs is never the best of ten.
        EXPECT_NE(choice.card, (CardValue{S, 14})) << "seed " << seed;
    }
}

// Only the clock can cut trump: with a cap already past, the choice says it was cut.
TEST(ExpertStrategy, ATrumpChoiceCutByTheClockSaysSo) {
    ExpertBudget hurried = untimed(400);
    hurried.timeCap = std::chrono::milliseconds(1);
    SeatView five;
    five.seat = 3;
    five.call = {3, false};
    five.targets = {2, 3, 5};
    five.hand = {{S, 14}, {S, 13}, {H, 9}, {D, 8}, {C, 10}};
    const ExpertChoice choice = ExpertStrategy(2, hurried).chooseTrump(five);
    EXPECT_LT(choice.samples, 400);
    EXPECT_TRUE(choice.cut);
    EXPECT_GE(choice.suit, 1);
    EXPECT_LE(choice.suit, 5);
}

}  // namespace
}  // namespace th
