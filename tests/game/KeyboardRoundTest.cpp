// A round at the table played with keys only: trump, the exchange and ten tricks; and the hover
// lift of the hand's cards.
#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"
#include "players/Bot.h"
#include "players/CardSwap.h"
#include "players/RandomPlayerManager.h"
#include "players/TrumpSelection.h"
#include "players/User.h"
#include "screens/game/HandRowLayout.h"
#include "screens/game/SwapPanelLayout.h"
#include "screens/game/TableKeys.h"
#include "screens/game/TrumpPanelLayout.h"
#include "shell/Card.h"
#include "table/GameData.h"
#include "table/TrickRules.h"

namespace th {
namespace {

using Choice = TableKeys::Choice;

class KeyboardRoundTest : public TableFixture {
  protected:
    TableKeys& keys() { return *table().getComponent<TableKeys>(); }

    // Frames until the keys offer `c`; on every frame before, a highlight may show only while
    // the player has something to choose.
    bool waitForChoice(Choice c, double limit, const std::string& what) {
        return runUntil(
            [&] {
                if (keys().choice() == Choice::None) {
                    EXPECT_EQ(keys().highlighted(), nullptr) << "a highlight while waiting";
                }
                return keys().choice() == c && keys().highlighted() != nullptr;
            },
            limit, what);
    }
    // Moves the highlight with Right (and once Left, to see it go back) to the n-th choice.
    void moveTo(int n) {
        driver->key(Key::Right);
        driver->key(Key::Left);
        for (int i = 0; i < n; ++i) {
            driver->key(Key::Right);
        }
    }
    int handSlotOf(const GameObject* object) {
        const auto& slots = user().cardObjects;
        const auto it = std::find(slots.begin(), slots.end(), object);
        return it == slots.end() ? -1 : static_cast<int>(it - slots.begin());
    }
    CardValue trickCardOfPlayer() { return table().trickCards[2]->getComponent<Card>()->cardValue; }

    // One trick's card by keys: the highlight walks the legal cards only, and Enter or Space
    // plays the highlighted one.
    void playByKeys(int turn) {
        ASSERT_TRUE(waitForChoice(Choice::Play, 60.0, "the player's move"));
        const std::vector<CardValue> hand = user().myHand;
        const auto& trick = table().currentTrick;
        int legal = 0;
        for (const CardValue card : hand) {
            legal += TrickRules::isLegal(hand, trick, card) ? 1 : 0;
        }
        // Right as often as there are legal cards comes back to the first: only they are offered.
        const GameObject* first = keys().highlighted();
        for (int i = 0; i < legal; ++i) {
            driver->key(Key::Right);
            const int slot = handSlotOf(keys().highlighted());
            ASSERT_GE(slot, 0);
            EXPECT_TRUE(TrickRules::isLegal(hand, trick, user().slotValue(slot)))
                << "slot " << slot << " is highlighted but may not be played";
        }
        EXPECT_EQ(keys().highlighted(), first);
        moveTo(turn % legal);
        const int slot = handSlotOf(keys().highlighted());
        ASSERT_GE(slot, 0);
        const CardValue chosen = user().slotValue(slot);
        driver->key(turn % 2 == 0 ? Key::Enter : Key::Space);
        EXPECT_EQ(trickCardOfPlayer(), chosen) << "the highlighted card went to the table";
        EXPECT_EQ(std::count(user().myHand.begin(), user().myHand.end(), chosen), 0);
        EXPECT_EQ(user().myHand.size(), hand.size() - 1);
        EXPECT_EQ(keys().highlighted(), nullptr) << "no highlight while the card flies";
        // A second press while the card flies plays nothing more.
        driver->key(Key::Enter);
        EXPECT_EQ(user().myHand.size(), hand.size() - 1);
    }

    // One pull and one return by keys, in the exchange the player leads.
    void exchangeOneByKeys(int pull, int give) {
        ASSERT_TRUE(waitForChoice(Choice::Pull, 60.0, "a card to pull"));
        EXPECT_EQ(label("SwapProgress").substr(0, 2), "1 ");
        moveTo(pull);
        const GameObject* slot = keys().highlighted();
        ASSERT_EQ(slot, driver->object(SwapPanelLayout::slotName(pull)));
        const CardValue pulled = swapNow()->slotValue(pull);
        driver->key(Key::Enter);
        ASSERT_EQ(keys().choice(), Choice::Give);
        moveTo(give);
        const int handSlot = handSlotOf(keys().highlighted());
        ASSERT_EQ(handSlot, give) << "every card of the hand may be given back";
        const CardValue given = user().slotValue(give);
        driver->key(Key::Space);
        EXPECT_EQ(user().slotValue(give), pulled);
        EXPECT_NE(std::count(user().myHand.begin(), user().myHand.end(), pulled), 0);
        EXPECT_EQ(std::count(user().myHand.begin(), user().myHand.end(), given), 0);
    }
};

TEST_F(KeyboardRoundTest, ASecondRoundPlayedWithKeysOnlyNamesTrumpExchangesAndPlaysTenTricks) {
    // The player beat the target by two last round and names trump in this one.
    RandomPlayerManager::pOneName = "Ada Byron";
    RandomPlayerManager::pTwoName = "Alan Mathison";
    recordRound({2, 3, 5}, {-1, -1, 2});
    nextTargets({2, 3, 5});
    openTable();

    ASSERT_TRUE(waitForChoice(Choice::Trump, 30.0, "the trump panel"));
    EXPECT_EQ(keys().highlighted(), driver->object(TrumpPanelLayout::buttonName(1)));
    driver->key(Key::Left);
    EXPECT_EQ(keys().highlighted(), driver->object(TrumpPanelLayout::buttonName(5)))
        << "Left from the first button wraps to the last";
    driver->key(Key::Right);
    driver->key(Key::Right);
    driver->key(Key::Right);
    EXPECT_EQ(keys().highlighted(), driver->object(TrumpPanelLayout::buttonName(3)));
    driver->key(Key::Enter);
    EXPECT_EQ(table().trumpSuit, 3);

    // One card from each opponent, seat 1 first.
    for (int seat = 1; seat <= 2; ++seat) {
        SCOPED_TRACE("pulling from seat " + std::to_string(seat));
        exchangeOneByKeys(seat + 3, seat * 2);
    }

    for (int turn = 0; turn < 10; ++turn) {
        SCOPED_TRACE("trick " + std::to_string(turn + 1));
        playByKeys(turn);
        if (HasFatalFailure()) {
            return;
        }
    }
    ASSERT_TRUE(runUntil([&] { return engine->screens().currentName() == "Scorecard"; }, 30.0,
                         "the score card"));
}

TEST_F(KeyboardRoundTest, OnlyAHandCardThatMayBePlayedLiftsUnderThePointer) {
    nextTargets({5, 3, 2});  // an opponent leads, so the player must follow some tricks
    openTable();
    bool sawIllegal = false;
    for (int turn = 0; turn < 10 && !sawIllegal; ++turn) {
        ASSERT_TRUE(waitForChoice(Choice::Play, 60.0, "the player's move"));
        int legalSlot = -1;
        int illegalSlot = -1;
        for (int k = user().leftIndex; k <= user().rightIndex; ++k) {
            const bool legal =
                TrickRules::isLegal(user().myHand, table().currentTrick, user().slotValue(k));
            (legal ? legalSlot : illegalSlot) = k;
        }
        ASSERT_GE(legalSlot, 0);
        GameObject& slot = *user().cardObjects[static_cast<std::size_t>(legalSlot)];
        const float rest = slot.localPosition().y;
        ASSERT_TRUE(driver->hover(HandRowLayout::slotName(legalSlot)));
        EXPECT_EQ(keys().lifted(), &slot);
        EXPECT_FLOAT_EQ(slot.localPosition().y, rest + TableKeys::kLift);
        // Still over the strip the card rose from: it stays up rather than flicker.
        driver->frame();
        EXPECT_EQ(keys().lifted(), &slot);
        if (illegalSlot >= 0) {
            sawIllegal = true;
            ASSERT_TRUE(driver->hover(HandRowLayout::slotName(illegalSlot)));
            EXPECT_EQ(keys().lifted(), nullptr) << "a card that may not be played stays down";
            EXPECT_FLOAT_EQ(slot.localPosition().y, rest) << "the other card came back down";
        }
        ASSERT_TRUE(driver->hover(HandRowLayout::slotName(legalSlot)));
        driver->key(Key::Enter);
        driver->frame();
        EXPECT_EQ(keys().lifted(), nullptr) << "nothing lifts while the card flies";
    }
    EXPECT_TRUE(sawIllegal) << "no turn of this deal had a card that could not be played";
}

}  // namespace
}  // namespace th
