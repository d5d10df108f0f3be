// Autoplay: the player's seat names trump, exchanges and plays by the opponents' rules, by button.
#include <gtest/gtest.h>

#include <algorithm>

#include "SeatsFixture.h"
#include "players/AutoPlayer.h"
#include "players/Bot.h"
#include "players/BotStrategy.h"
#include "players/CardSwap.h"
#include "players/TrumpSelection.h"
#include "players/User.h"
#include "table/GameData.h"

namespace th {
namespace {

// Five cards for each of the three seats, placed at the front of the deck by stackDeck(). The
// player gets two cards of suit 2 and one of each other suit, and suit 2 is the trump the first
// test expects.
const std::vector<CardValue> kFirstDeal = {
    {1, 8},  {2, 9},  {2, 10}, {3, 10}, {4, 11},  // the player: Diamonds total 21
    {1, 9},  {1, 10}, {2, 8},  {3, 8},  {4, 8},   //
    {1, 11}, {2, 11}, {3, 9},  {4, 9},  {4, 10},  //
};
// This hand shares no card with kOpponentCards, so any of these found later in the opponent's hand
// must have been given back. It holds three cards of suit 3, which the last test counts down to
// two.
const std::vector<CardValue> kPlayerCards = {{1, 8}, {1, 9}, {1, 10}, {2, 8}, {2, 13},
                                             {3, 8}, {3, 9}, {3, 14}, {4, 8}, {4, 9}};
const std::vector<CardValue> kOpponentCards = {{1, 11}, {1, 12}, {1, 14}, {2, 10}, {2, 11},
                                               {2, 12}, {3, 11}, {3, 12}, {4, 10}, {4, 11}};

class AutoPlayerTest : public SeatsFixture {
  protected:
    // The flag is set after the base SetUp(), because that resets the class state of AutoPlayer
    // and would clear it again.
    void SetUp() override {
        SeatsFixture::SetUp();
        AutoPlayer::enabled = true;
        // This runs only when the screen is built, so it must be in place before openTable(). By
        // then the fixture has made the players context that the component receives.
        extraBuild = [this](Engine&, GameObject& controller) {
            if (AutoPlayer::enabled) {
                controller.addComponent<AutoPlayer>(players);
            }
        };
        // The record has to exist in the store before the press, since the test later reads its
        // progress back from there.
        seedAchievement(106);
    }
};

TEST_F(AutoPlayerTest, ItNamesTrumpThroughThePanelAsAnOpponentWould) {
    dealFive({3, 2, 5}, kFirstDeal);
    trump().trumpSelection();
    ASSERT_TRUE(trump().panelShown());
    ASSERT_TRUE(runUntil([this] { return !trump().panelShown(); }, 3.0, "a panel button pressed"));
    EXPECT_EQ(table().trumpSuit, 2);
    EXPECT_EQ(achievementProgress(106), 1) << "the press went through the player's button";
}

TEST_F(AutoPlayerTest, ItPullsACardAndGivesBackOneTheRulesAllow) {
    openTable();
    table().trumpSuit = 4;
    giveUser(kPlayerCards);
    giveBot(1, kOpponentCards);
    const SequenceHandle exchange = swap().startSequence(swap().StartCardSwap(0, 1));
    ASSERT_TRUE(runUntil([&] { return !engine->sequences().isRunning(exchange); }, 6.0,
                         "the exchange done by autoplay"));
    // The two starting hands are disjoint, so filtering the opponent's cards by the player's old
    // hand leaves exactly what was handed over.
    std::vector<CardValue> received;
    for (CardValue c : bot(1).cards()) {
        if (std::find(kPlayerCards.begin(), kPlayerCards.end(), c) != kPlayerCards.end()) {
            received.push_back(c);
        }
    }
    ASSERT_EQ(received.size(), 1U);
    EXPECT_TRUE(BotStrategy::isGivable(received[0], 4)) << "no trump, nothing above the Queen";
    EXPECT_EQ(user().myHand.size(), 10U);
}

TEST_F(AutoPlayerTest, ItPlaysALegalCardOnlyOnThePlayersMove) {
    openTable();
    table().trumpSuit = 4;
    giveUser(kPlayerCards);
    // A card of suit 3 is led, and the player can follow with 8, 9 or 14 of it.
    table().currentTrick.emplace_back(CardValue{3, 12}, 2);
    table().playerToMove = 1;
    // Two seconds is the same time the player's own move is allowed below, so an autoplay that
    // ignored whose turn it is would have played by now.
    driver->advance(2.0);
    EXPECT_EQ(user().myHand.size(), 10U) << "an opponent has the move";
    table().playerToMove = 3;
    user().playMove();
    ASSERT_TRUE(runUntil([this] { return user().myHand.size() == 9U; }, 2.0, "a card played"));
    EXPECT_EQ(table().playerToMove, -1);
    const auto hearts = std::count_if(user().myHand.begin(), user().myHand.end(),
                                      [](CardValue c) { return c.suit == 3; });
    EXPECT_EQ(hearts, 2) << "it followed the led Hearts";
}

}  // namespace
}  // namespace th
