// A whole first round with the player naming trump: labels, deals, hand row, legal taps, the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "TableFixture.h"
#include "displays/ScoreHistory.h"
#include "players/Bot.h"
#include "players/TrumpSelection.h"
#include "players/User.h"
#include "profile/UserProfileManager.h"
#include "screens/game/HandRowLayout.h"
#include "screens/game/TrumpPanelLayout.h"
#include "table/Dealer.h"
#include "table/GameData.h"
#include "table/TrickRules.h"

namespace th {
namespace {

class RoundScenarioTest : public TableFixture {
  protected:
    // The slots of the hand row that show a card, left to right.
    std::vector<int> filledSlots() const {
        std::vector<int> slots;
        for (int k = 0; k < User::kSlots; ++k) {
            if (!user().slotValue(k).isNone()) {
                slots.push_back(k);
            }
        }
        return slots;
    }
    // Both ends are included, so range(2, 6) gives the five slots 2, 3, 4, 5 and 6.
    static std::vector<int> range(int from, int to) {
        std::vector<int> slots;
        for (int k = from; k <= to; ++k) {
            slots.push_back(k);
        }
        return slots;
    }
    // The face-down cards shown in an opponent's fan.
    int fanCards(int seat) const {
        // A fan that does not exist counts as no cards: the null test comes first in the loop
        // condition, before childCount() is called.
        const GameObject* fan = driver->object("Hand Fan " + std::to_string(seat));
        int shown = 0;
        for (std::size_t k = 0; fan != nullptr && k < fan->childCount(); ++k) {
            shown += fan->child(k).activeSelf() ? 1 : 0;
        }
        return shown;
    }
    bool handHolds(std::size_t cards) {
        // Waits for the exact count, so it must be called before the deal goes past that number; a
        // hand already larger would run into the time limit.
        return runUntil([&] { return user().myHand.size() == cards; }, 30.0,
                        std::to_string(cards) + " cards in the hand");
    }
    // Checks what may be pressed, tries one card that may not be played, then plays a legal one.
    void playOneCard(bool& triedIllegal) {
        const auto& trick = table().currentTrick;
        int legalSlot = -1;
        // Goes through the whole row before playing anything, so every slot is checked against the
        // rules. The first legal slot is only remembered, because playing it at once would change
        // the hand under the loop.
        for (int k = user().leftIndex; k <= user().rightIndex; ++k) {
            const CardValue card = user().slotValue(k);
            const bool legal = TrickRules::isLegal(user().myHand, trick, card);
            EXPECT_EQ(user().slotPressable(k), legal) << "slot " << k;
            if (legal && legalSlot < 0) {
                legalSlot = k;
            }
            // Tried once per round, as the caller passes the same flag for every trick. The
            // refused card must leave the hand and the turn unchanged, so the loop can go on.
            if (!legal && !triedIllegal) {
                triedIllegal = true;
                const int before = soundsPlayed(2);
                const std::size_t held = user().myHand.size();
                // Play() counts slots from 1, unlike slotValue() and slotPressable(). It is called
                // directly here instead of tapping the slot, which is not pressable for an illegal
                // card.
                user().Play(k + 1);
                EXPECT_EQ(label("Message Text"), "Illegal Move");
                EXPECT_EQ(driver->isActive("Message Text"), true);
                EXPECT_EQ(soundsPlayed(2), before + 1);
                EXPECT_EQ(user().myHand.size(), held);
                EXPECT_EQ(table().playerToMove, 3);
            }
        }
        ASSERT_GE(legalSlot, 0);
        const std::size_t held = user().myHand.size();
        ASSERT_TRUE(driver->tap(HandRowLayout::slotName(legalSlot)));
        EXPECT_EQ(user().myHand.size(), held - 1);
        EXPECT_EQ(table().playerToMove, -1) << "the card is on its way";
        (void)driver->tap(HandRowLayout::slotName(user().leftIndex));
        EXPECT_EQ(user().myHand.size(), held - 1) << "a second tap while the card flies";
        // The row closes up after a card leaves, so the span from left to right index equals the
        // hand: 0 to 9 is ten cards, and nine must remain in an unbroken span after the first
        // play.
        EXPECT_EQ(static_cast<std::size_t>(user().rightIndex - user().leftIndex + 1),
                  user().myHand.size());
    }
};

TEST_F(RoundScenarioTest, PlayerDefersTrumpAndPlaysTheRoundToTheScoreCard) {
    // Gives seat 3, the player, target 5, the seat that is asked about trump.
    nextTargets({2, 3, 5});
    openTable();

    // The first launch sets up the profile.
    EXPECT_EQ(store.getInt("isFirstGameLaunch"), 1);
    EXPECT_EQ(store.getInt("coins"), 10000);
    EXPECT_EQ(store.getString("UeserName"), "Guest");
    EXPECT_EQ(store.getInt("Audio"), 1);
    EXPECT_EQ(store.getInt("bg"), 12);
    EXPECT_EQ(store.getInt("match"), 0);
    driver->frame();
    EXPECT_EQ(label("Dealer Text"), "Welcome Guest");

    driver->advance(0.6);
    EXPECT_EQ(label("Round Text"), "Round 1/3");
    EXPECT_EQ(label("Score Text 1"), "0/2");
    EXPECT_EQ(label("Score Text 2"), "0/3");
    EXPECT_EQ(label("Score Text 3"), "0/5");

    ASSERT_TRUE(runUntil(
        [&] {
            // Three stakes of 500 make the pot of 1500. Until it is full, each poll also checks
            // that no card has been dealt.
            if (label("Pot Text") == "$ 1500") {
                return true;
            }
            EXPECT_TRUE(user().myHand.empty()) << "no card is dealt before the stakes are in";
            return false;
        },
        10.0, "the pot"));
    EXPECT_EQ(UserProfileManager::Coins(), 9500);
    EXPECT_EQ(user().myHand.size(), 1U) << "the deal begins in the frame the stakes are in";

    ASSERT_TRUE(handHolds(5));
    driver->frame();
    EXPECT_EQ(filledSlots(), range(2, 6));
    auto* trump = table().getComponent<TrumpSelection>();
    ASSERT_NE(trump, nullptr);
    ASSERT_TRUE(runUntil([&] { return trump->panelShown(); }, 10.0, "the trump panel"));
    // Five cards to each of three seats leave 15 of 30.
    EXPECT_EQ(dealerNow()->deck->getDeckCount(), 15);

    // Suits run from 1 to 4, so button 5 names none of them and puts the choice off. Two more
    // cards follow before the deck settles trump.
    ASSERT_TRUE(driver->tap(TrumpPanelLayout::buttonName(5)));
    ASSERT_TRUE(handHolds(7));
    driver->frame();
    EXPECT_EQ(filledSlots(), range(2, 8));
    ASSERT_TRUE(runUntil([&] { return table().trumpSuit >= 1 && table().trumpSuit <= 4; }, 20.0,
                         "the deck to decide trump"));
    ASSERT_TRUE(handHolds(10));
    driver->frame();
    EXPECT_EQ(filledSlots(), range(0, 9));
    const std::vector<CardValue> hand = user().myHand;
    EXPECT_TRUE(std::is_sorted(hand.begin(), hand.end(), User::ArrangeCardValues{}));

    bool triedIllegal = false;
    for (int trick = 1; trick <= 10; ++trick) {
        ASSERT_TRUE(runUntil([&] { return playersTurn(); }, 60.0, "the player's turn"));
        driver->frame();
        EXPECT_EQ(dealerNow()->deck->getDeckCount(), 0);
        EXPECT_EQ(fanCards(1), bot(1)->cardCount()) << "the fan is as large as the hand";
        // On the player's turn in trick n, the n - 1 earlier tricks must already be credited,
        // whoever took them.
        EXPECT_EQ(GameData::tricksTaken[0] + GameData::tricksTaken[1] + GameData::tricksTaken[2],
                  trick - 1);
        playOneCard(triedIllegal);
    }
    EXPECT_TRUE(triedIllegal) << "some trick should have offered a card that may not be played";
    // Ten tricks of three cards, with one sound for each card.
    EXPECT_EQ(soundsPlayed(0), 30);

    ASSERT_TRUE(runUntil([&] { return ScoreHistory::finishedRounds() == 1; }, 60.0,
                         "the end of the round"));
    driver->frame();
    EXPECT_EQ(label("Pot Text"), "$ 0");
    EXPECT_EQ(driver->isActive("Message Text"), true);
    // The deal is not fixed, so any of the four endings may come up.
    const std::set<std::string> outcomes{
        "Game Over! You Win...", "Game Over! You loose !!",
        "Game Over! You Come 2nd !!\nYou will get back your bet chips",
        "Game Over! Perfect Play..."};
    EXPECT_TRUE(outcomes.count(label("Message Text")) == 1) << label("Message Text");
    EXPECT_EQ(store.getInt("match"), 1);
    // The stake has already left 9500 of the 10000 coins, so the balance may differ from that only
    // by what the round paid.
    EXPECT_EQ(store.getInt("coins"), 9500 + store.getInt("winCoin"));
    const int scoreSum =
        ScoreHistory::scoreOf(1, 0) + ScoreHistory::scoreOf(2, 0) + ScoreHistory::scoreOf(3, 0);
    // The targets 2, 3 and 5 add up to the ten tricks, so what one seat takes above its target the
    // others miss.
    EXPECT_EQ(scoreSum, 0);
    EXPECT_EQ(label("Score Text 3"), std::to_string(ScoreHistory::scoreOf(3, 0)));

    ASSERT_TRUE(runUntil([&] { return engine->screens().currentName() == "Scorecard"; }, 4.0,
                         "the score card"));
    // The counts must be back at zero by the time the score card is up, ready for the next round.
    EXPECT_EQ(GameData::tricksTaken, (std::array<int, 3>{0, 0, 0}));
}

}  // namespace
}  // namespace th
