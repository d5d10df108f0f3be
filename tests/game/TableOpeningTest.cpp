// The opening of a table: the target cards' flight, the deal in target order, the dealer's tips.
#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"
#include "platform/Image.h"
#include "players/Bot.h"
#include "players/User.h"
#include "profile/UserProfileManager.h"
#include "rewards/ProgressRecord.h"
#include "screens/game/TableArt.h"
#include "table/Dealer.h"
#include "table/GameData.h"

namespace th {
namespace {

// Follows a table through its first moments: the target cards fly out, each seat gets five cards,
// and the dealer takes tips. The targets are set before openTable, because they decide both the
// cards shown and the order of the deal. The flight test counts game time from the opening, so its
// advances add up and none can be changed alone. The tip tests need just one frame and then
// compare the balance with the labels or the stored quest record.
class TableOpeningTest : public TableFixture {
  protected:
    // The loose cards lying on the table's canvas: made from the card template.
    std::vector<GameObject*> looseCards() const {
        std::vector<GameObject*> cards;
        GameObject* canvas = engine->find(GameData::kMainCanvas);
        for (std::size_t i = 0; i < canvas->childCount(); ++i) {
            GameObject& child = canvas->child(i);
            // A destroyed card can still be listed under the canvas, so it is left out here.
            if (child.name() == "Table Card" && !child.isDestroyed()) {
                cards.push_back(&child);
            }
        }
        return cards;
    }
};

TEST_F(TableOpeningTest, TargetCardsFlyToTheSeatsAndLeave) {
    nextTargets({2, 3, 5});
    openTable();
    driver->advance(0.55);
    const std::vector<GameObject*> cards = looseCards();
    ASSERT_EQ(cards.size(), 3U);
    const std::array<int, 3> targets{2, 3, 5};
    const std::array<float, 3> turns{45.0F, -45.0F, 0.0F};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cards[i]->getComponent<Image>()->picture(), TableArt::target(targets[i]));
        EXPECT_NEAR(cards[i]->rotationZ(), turns[i], 0.01F);
    }
    driver->advance(0.55);
    for (std::size_t i = 0; i < 3; ++i) {
        // The loose cards come in seat order, so index 0 belongs at seat 1's spot.
        const Vec3 spot = table().spotOf(static_cast<int>(i) + 1);
        EXPECT_NEAR(cards[i]->worldPosition().x, spot.x, 0.5F) << "arrived after 0.5 s";
        EXPECT_NEAR(cards[i]->worldPosition().y, spot.y, 0.5F);
    }
    // This makes 2.4 s since the opening, with all three cards still lying there; the next 0.3 s
    // makes 2.7 s, when they must be gone.
    driver->advance(1.3);
    EXPECT_EQ(looseCards().size(), 3U) << "they stay at the seats for a while";
    driver->advance(0.3);
    EXPECT_TRUE(looseCards().empty()) << "gone about two seconds after they appeared";
}

TEST_F(TableOpeningTest, FiveCardsGoToEachSeatInTheOrderOfTheTargets) {
    nextTargets({3, 5, 2});
    openTable();
    driver->frame();
    // The order is copied before any card is dealt, because the hands are later compared with
    // slices of this full deck of 30.
    const std::vector<CardValue> deck = dealerNow()->deck->cardValuesList;
    ASSERT_EQ(deck.size(), 30U);
    ASSERT_TRUE(
        runUntil([&] { return dealerNow()->deck->getDeckCount() == 15; }, 20.0, "the first deal"));
    const auto slice = [&deck](std::size_t from) {
        std::vector<CardValue> cards(deck.begin() + static_cast<long>(from),
                                     deck.begin() + static_cast<long>(from + 5));
        std::sort(cards.begin(), cards.end(), User::ArrangeCardValues{});
        return cards;
    };
    const auto sorted = [](std::vector<CardValue> cards) {
        std::sort(cards.begin(), cards.end(), User::ArrangeCardValues{});
        return cards;
    };
    // The deck is down to 15 as soon as the last card leaves it, but that card may still be in the
    // air, so the hand is waited for separately.
    ASSERT_TRUE(runUntil([&] { return user().myHand.size() == 5; }, 2.0, "the last flight"));
    // With targets {3, 5, 2}, seat 2 gets cards 0 to 4 of the deck, seat 1 cards 5 to 9 and seat 3
    // cards 10 to 14. Both sides are sorted alike, so only which cards went where matters.
    EXPECT_EQ(sorted(bot(2)->cards()), slice(0)) << "target 5 is dealt first";
    EXPECT_EQ(sorted(bot(1)->cards()), slice(5));
    EXPECT_EQ(sorted(user().myHand), slice(10));
    EXPECT_EQ(soundsPlayed(0), 15);
}

TEST_F(TableOpeningTest, TipsStepByAHundredAndNeverLeaveCoinsBelowZero) {
    openTable();
    driver->frame();
    ASSERT_TRUE(driver->tap("Tip Minus"));
    EXPECT_EQ(label("Tip Text"), "100") << "never below 100";
    ASSERT_TRUE(driver->tap("Tip Plus"));
    ASSERT_TRUE(driver->tap("Tip Plus"));
    EXPECT_EQ(label("Tip Text"), "300");
    ASSERT_TRUE(driver->tap("Tip Button"));
    // The tip of 300 comes off a starting balance of 10000.
    EXPECT_EQ(UserProfileManager::Coins(), 9700);
    EXPECT_EQ(label("PlayerCoins"), "$ 9700");
    EXPECT_EQ(label("Dealer Text"), "Thank you Guest !");

    // The tip is still set to 300, more than the balance, so only the 60 may go.
    UserProfileManager::Coins(60);
    ASSERT_TRUE(driver->tap("Tip Button"));
    EXPECT_EQ(UserProfileManager::Coins(), 0);
    EXPECT_EQ(label("PlayerCoins"), "$ 0");
}

TEST_F(TableOpeningTest, OnlyATipThatMovesCoinsCountsTowardsTheTippingQuest) {
    // Starts the quest from a blank record, so the first tip that counts brings it to 1.
    store.setString("110", ProgressRecord{}.toText());
    openTable();
    driver->frame();
    struct Case {
        int coins;      // the balance when the tip is given
        int remaining;  // the balance after it
        int quest;      // the tipping quest's count after it
    };
    // The balance is set anew for each case but the quest count carries on, so the order matters:
    // it runs 1, 2, 2, 2, 2, 3. The last case tips exactly what is there.
    const Case cases[] = {
        {10000, 9900, 1}, {60, 0, 2},  // short of the tip: what there is goes, and it counts
        {0, 0, 2},                     // a tap at 0 coins gives nothing
        {0, 0, 2},        {0, 0, 2},  {100, 0, 3},
    };
    for (const Case& c : cases) {
        UserProfileManager::Coins(c.coins);
        ASSERT_TRUE(driver->tap("Tip Button"));
        EXPECT_EQ(UserProfileManager::Coins(), c.remaining) << c.coins;
        EXPECT_EQ(ProgressRecord::parse(store.getString("110")).progress, c.quest) << c.coins;
    }
}

}  // namespace
}  // namespace th
