// The player's hand row: sorted slots as the deal goes on, shrinking, legal cards, "Illegal Move".
#include <gtest/gtest.h>

#include <algorithm>

#include "SeatsFixture.h"
#include "cards/Move.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "players/CardSwap.h"
#include "players/User.h"
#include "profile/UserProfileManager.h"
#include "screens/game/HandRowLayout.h"
#include "table/GameData.h"

namespace th {
namespace {

// The blink is compared with these exact values: blue comes first, right after the refused tap,
// and then red.
constexpr Color kRed{1.0F, 0.0F, 0.0F, 1.0F};
constexpr Color kBlue{0.0F, 0.0F, 1.0F, 1.0F};

// The order is deliberately unsorted, so a row that showed cards as they arrived would fail. It
// holds three Clubs, two Diamonds, three Hearts and two Spades, so following suit can be tested
// with any lead.
const std::vector<CardValue> kTenCards = {{4, 14}, {1, 8},  {3, 13}, {1, 9},  {2, 10},
                                          {3, 8},  {4, 11}, {2, 12}, {1, 14}, {3, 11}};

// One table is opened per test and the hand is given directly, without a deal. playersTurn() hands
// over the move, a tap plays a card, and tableTakesTheCard() clears the way for the next one.
// Tests that set playerToMove themselves skip playMove(), which leaves the row's buttons as they
// were.
class UserTest : public SeatsFixture {
  protected:
    void SetUp() override {
        SeatsFixture::SetUp();
        openTable();
    }

    // The player has the move with `led` on the table (none: the player leads).
    void playersTurn(CardValue led = {}) {
        // The trick and the mover are set before playMove(), which decides from them which cards
        // can be pressed. The led card is credited to seat 2.
        table().currentTrick.clear();
        if (!led.isNone()) {
            table().currentTrick.emplace_back(led, 2);
        }
        table().playerToMove = 3;
        user().playMove();
    }

    // A legal tap has sent the card off; the table takes it, and the player moves again.
    void tableTakesTheCard() {
        // After a legal tap playerToMove is -1. Stopping the table's sequences ends what the tap
        // started, so nothing left over can act on the table while playersTurn() empties the trick
        // and gives the move back.
        table().stopAllSequences();
        playersTurn();
    }

    // Searches only the slots in use, leftIndex to rightIndex, and gives -1 for a card that is not
    // in the row.
    [[nodiscard]] int slotOf(CardValue card) const {
        for (int i = user().leftIndex; i <= user().rightIndex; ++i) {
            if (user().slotValue(i) == card) {
                return i;
            }
        }
        return -1;
    }

    [[nodiscard]] Label& message() const { return *table().messageText; }
};

TEST_F(UserTest, TheRowShowsTheSortedHandInTheSlotsForFiveSevenAndTenCards) {
    struct Case {
        std::size_t dealt;
        int from;
        int to;
        std::vector<CardValue> shown;
    };
    const Case cases[] = {
        {5, 2, 6, {{1, 8}, {1, 9}, {2, 10}, {3, 13}, {4, 14}}},
        {7, 2, 8, {{1, 8}, {1, 9}, {2, 10}, {3, 8}, {3, 13}, {4, 11}, {4, 14}}},
        {10,
         0,
         9,
         {{1, 8}, {1, 9}, {1, 14}, {2, 10}, {2, 12}, {3, 8}, {3, 11}, {3, 13}, {4, 11}, {4, 14}}},
    };
    // The count carries over between cases, so the hand grows from 5 to 7 to 10 as in a real deal,
    // and each add() must sort the new card in among those already shown.
    std::size_t dealt = 0;
    for (const Case& c : cases) {
        for (; dealt < c.dealt; ++dealt) {
            user().add(kTenCards[dealt]);
        }
        SCOPED_TRACE(testing::Message() << c.dealt << " cards");
        EXPECT_EQ(user().leftIndex, c.from);
        EXPECT_EQ(user().rightIndex, c.to);
        // All ten slots are read, not just those in use, so a card left showing outside the range
        // would be found.
        EXPECT_EQ(shownSlots(0, 9), c.shown);
    }
}

TEST_F(UserTest, TheSevenOfHeartsStandsAfterTheAceWhenHighAndFirstWhenLow) {
    // The two forms of the seven are separate values, 7 when low and 16 when high. Holding both at
    // once checks both ends of the Hearts: 7 before the 8, and 16 after the Ace, 14.
    giveUser({{3, 14}, {3, 8}, {3, 16}, {1, 9}, {3, 7}});
    EXPECT_EQ(shownSlots(2, 6), (std::vector<CardValue>{{1, 9}, {3, 7}, {3, 8}, {3, 14}, {3, 16}}));
}

TEST_F(UserTest, TenLegalPlaysShrinkTheRowFromBothEndsDownToSlotFour) {
    giveUser(kTenCards);
    // Entry n is the range after card n + 1 has left. The right end gives way first, then the
    // left, in turn: 0-9 becomes 0-8, then 1-8. The tenth play empties the hand, so it has no
    // entry.
    const std::pair<int, int> inUse[] = {{0, 8}, {1, 8}, {1, 7}, {2, 7}, {2, 6},
                                         {3, 6}, {3, 5}, {4, 5}, {4, 4}};
    playersTurn();
    for (int played = 0; played < 10; ++played) {
        SCOPED_TRACE(testing::Message() << "card " << played + 1);
        // Steps through the first, second and third slot in use, so cards leave from different
        // places. The limit matters for the ninth card: the range is 4-5 and 4 + 2 would be 6, so
        // slot 5 is taken.
        const int slot = std::min(user().leftIndex + played % 3, user().rightIndex);
        // Read before the tap, because the remaining cards move to other slots once this one is
        // gone.
        const CardValue card = user().slotValue(slot);
        ASSERT_TRUE(driver->tap(HandRowLayout::slotName(slot)).ok);
        EXPECT_EQ(table().playerToMove, -1) << "the card is on its way";
        EXPECT_EQ(std::count(user().myHand.begin(), user().myHand.end(), card), 0);
        EXPECT_EQ(user().myHand.size(), static_cast<std::size_t>(9 - played));
        if (played < 9) {
            EXPECT_EQ(user().leftIndex, inUse[played].first);
            EXPECT_EQ(user().rightIndex, inUse[played].second);
            EXPECT_EQ(shownSlots(0, 9).size(), user().myHand.size());
        }
        tableTakesTheCard();
    }
    EXPECT_TRUE(shownSlots(0, static_cast<int>(user().cardObjects.size()) - 1).empty());
}

TEST_F(UserTest, OnlyCardsOfTheLedSuitCanBePressedWhileThePlayerHoldsThatSuit) {
    giveUser(kTenCards);
    // The Queen of Hearts is led and the player holds the 8, Jack and King, so only those three
    // may be pressed.
    playersTurn({3, 12});
    for (int i = 0; i < 10; ++i) {
        const bool hearts = user().slotValue(i).suit == 3;
        EXPECT_EQ(user().slotPressable(i), hearts) << "slot " << i;
        const Image& picture =
            *user().cardObjects[static_cast<std::size_t>(i)]->getComponent<Image>();
        EXPECT_EQ(picture.color() == Color::white(), hearts) << "other cards are greyed";
    }
    EXPECT_FALSE(driver->tap(HandRowLayout::slotName(slotOf({1, 8}))).ok);
    EXPECT_EQ(user().myHand.size(), 10U);
    // The Jack is lower than the Queen led. Following suit is enough; the card need not win.
    ASSERT_TRUE(driver->tap(HandRowLayout::slotName(slotOf({3, 11}))).ok);
    EXPECT_EQ(user().myHand.size(), 9U);
    EXPECT_EQ(table().playerToMove, -1);
}

TEST_F(UserTest, AVoidPlayerMayPressAndPlayAnyCard) {
    // No Spades in this hand, so the Spade led below binds the player to nothing.
    giveUser(
        {{1, 8}, {1, 9}, {2, 10}, {2, 11}, {3, 8}, {3, 9}, {3, 10}, {1, 12}, {2, 13}, {3, 14}});
    playersTurn({4, 12});
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(user().slotPressable(i)) << "slot " << i;
    }
    ASSERT_TRUE(driver->tap(HandRowLayout::slotName(0)).ok);
    EXPECT_EQ(user().myHand.size(), 9U);
}

TEST_F(UserTest, AnIllegalCardIsRefusedWithTheMessageSoundTwoAndABlueRedBlink) {
    giveUser(kTenCards);
    // The led card arrives after the row was last gated, so the Clubs are still pressable.
    table().playerToMove = 3;
    table().currentTrick.emplace_back(CardValue{3, 12}, 2);
    const int clubs = slotOf({1, 8});
    const auto handBefore = user().myHand;
    ASSERT_TRUE(driver->tap(HandRowLayout::slotName(clubs)).ok);
    EXPECT_EQ(user().myHand, handBefore);
    EXPECT_EQ(table().playerToMove, 3) << "the player keeps the move";
    EXPECT_EQ(message().text(), "Illegal Move");
    EXPECT_TRUE(message().gameObject().activeInHierarchy());
    EXPECT_EQ(soundsPlayed(2), 1);
    EXPECT_EQ(message().color(), kBlue);
    // Blue at the tap, red at 0.35 s and blue again at 0.65 s: one change falls in each interval.
    driver->advance(0.35);
    EXPECT_EQ(message().color(), kRed);
    driver->advance(0.3);
    EXPECT_EQ(message().color(), kBlue);
    // The move ends: the blinking stops and the last colour stays.
    table().playerToMove = 1;
    driver->advance(1.0);
    EXPECT_EQ(message().color(), kBlue);
}

TEST_F(UserTest, ALegalTapAfterAnIllegalOneHidesTheMessage) {
    giveUser(kTenCards);
    table().playerToMove = 3;
    table().currentTrick.emplace_back(CardValue{3, 12}, 2);
    ASSERT_TRUE(driver->tap(HandRowLayout::slotName(slotOf({1, 8}))).ok);
    // The refused tap cost no card and no turn, so the 8 of Hearts can follow at once, and the
    // hand drops by one, to nine.
    ASSERT_TRUE(driver->tap(HandRowLayout::slotName(slotOf({3, 8}))).ok);
    EXPECT_FALSE(message().gameObject().activeInHierarchy());
    EXPECT_EQ(user().myHand.size(), 9U);
}

TEST_F(UserTest, TapsCountOnlyOnThePlayersMoveAndOutsideAnExchange) {
    struct Case {
        const char* when;
        int playerToMove;
        bool exchanging;
    };
    const Case cases[] = {
        {"an opponent has the move", 1, false},
        {"the player's card is in flight", -1, false},
        {"an exchange runs", 3, true},
    };
    giveUser(kTenCards);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        table().playerToMove = c.playerToMove;
        swap().canPlay = !c.exchanging;
        // The tap itself succeeds, as the row has not been gated. The refusal comes from the seat,
        // and it is silent: unlike an illegal card, it plays no sound 2.
        ASSERT_TRUE(driver->tap(HandRowLayout::slotName(0)).ok);
        EXPECT_EQ(user().myHand.size(), 10U);
        EXPECT_EQ(table().playerToMove, c.playerToMove);
        EXPECT_EQ(soundsPlayed(2), 0);
    }
}

TEST_F(UserTest, TheSeatShowsTheProfileNameCoinsAndChosenAvatar) {
    EXPECT_EQ(label("PlayerName"), "Robin");
    EXPECT_EQ(label("PlayerCoins"), "$ 4200");
    EXPECT_FALSE(shown("PlayerTurn"));
    UserProfileManager::Coins(900);
    // The label does not follow the profile by itself here; updateUser() writes the new amount
    // into it.
    user().updateUser();
    EXPECT_EQ(label("PlayerCoins"), "$ 900");
    // The chosen avatar is stored first and the table opened again, so the new seat is built with
    // picture 2.
    store.setInt("DP", 2);
    openTable();
    EXPECT_EQ(user().userImage->picture()->name, "avatar 2");
}

}  // namespace
}  // namespace th
