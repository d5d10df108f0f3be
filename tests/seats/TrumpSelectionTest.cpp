// Naming trump: the player's panel, the opponent's rule, and the deferral to the next two cards.
#include <gtest/gtest.h>

#include "SeatsFixture.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "players/Bot.h"
#include "players/PlayersContext.h"
#include "players/TrumpSelection.h"
#include "players/User.h"
#include "screens/game/TrumpPanelLayout.h"
#include "table/Dealer.h"
#include "table/GameData.h"

namespace th {
namespace {

// Index 0 is seat 1 and index 2 the player's seat 3. The seat with target 5 names trump, so this
// order makes the player choose and the next one gives the choice to seat 1.
constexpr std::array<int, 3> kPlayerNamesTrump{3, 2, 5};
constexpr std::array<int, 3> kSeatOneNamesTrump{5, 3, 2};

// Five cards for each seat in the order they are dealt (targets 5, 3, 2).
const std::vector<CardValue> kFirstDeal = {
    {1, 8},  {2, 9},  {2, 10}, {3, 10}, {4, 11},  // target 5
    {1, 9},  {1, 10}, {2, 8},  {3, 8},  {4, 8},   // target 3
    {1, 11}, {2, 11}, {3, 9},  {4, 9},  {4, 10},  // target 2
};
// Every suit of the target 5 seat's first five totals 20 or less: an opponent there defers.
const std::vector<CardValue> kWeakFirstDeal = {
    {1, 8},  {1, 9},  {2, 10}, {3, 8}, {4, 11},  //
    {1, 10}, {2, 8},  {2, 9},  {3, 9}, {4, 8},   //
    {1, 11}, {2, 11}, {3, 10}, {4, 9}, {4, 10},  //
};

// Each test starts from dealFive, which leaves five cards per seat. The choice is then started by
// hand with trumpSelection(), or in one test with a direct onClick, and answered by a tap or by
// the opponent's rule. Suits run from 1 to 4; a trumpSuit of 5 means the choice was deferred and
// is not settled yet.
class TrumpSelectionTest : public SeatsFixture {
  protected:
    // The records start at progress 0, so a 1 later on shows that the player's own choice was
    // counted, and a 0 that it was not.
    void SetUp() override {
        SeatsFixture::SetUp();
        for (int id : {103, 104, 105, 106}) {
            seedAchievement(id);
        }
    }

    // Works both after a direct choice, with five cards each still to come, and after a deferral,
    // with three. Three hands of ten use up all 30 cards, so the deck must be empty as well.
    void expectPlayBegins() {
        runUntil([this] { return dealer().deck->getDeckCount() == 0 && everySeatHolds(10); }, 15.0,
                 "the rest of the deck dealt, ten cards each");
    }

    // Gives the picture's name, such as "suit 4", and "nothing" when the image is disabled or has
    // no picture, so a hidden symbol cannot pass for a shown one.
    [[nodiscard]] std::string symbolShown() const {
        const auto* image = trump().trumpSuitImage->getComponent<Image>();
        return image->enabled() && image->picture() ? image->picture()->name : "nothing";
    }
};

TEST_F(TrumpSelectionTest, ADeferralWithoutADealerDealsNothingMore) {
    dealFive(kPlayerNamesTrump, kFirstDeal);
    // The reference is taken before the release so that the same dealer can fill the slot again at
    // the end. Five seconds is ample time for cards to arrive, yet each hand must stay at five.
    Dealer& dealing = dealer();
    players->dealer.release(dealing);
    trump().onClick(TrumpSelection::kDefer);
    driver->advance(5.0);
    EXPECT_TRUE(everySeatHolds(5));
    players->dealer.fill(dealing);
}

TEST_F(TrumpSelectionTest, ThePlayersButtonNamesTrumpAndMovesThatSuitsAchievement) {
    // The ids do not follow the suit order: Clubs moves 105, Diamonds 106, Hearts 104 and Spades
    // 103. Each pass deals a new table and reads only its own suit's record.
    const std::pair<int, int> achievementOf[] = {{1, 105}, {2, 106}, {3, 104}, {4, 103}};
    for (const auto& [suit, id] : achievementOf) {
        SCOPED_TRACE(testing::Message() << "suit " << suit);
        dealFive(kPlayerNamesTrump, kFirstDeal);
        trump().trumpSelection();
        EXPECT_EQ(trump().trumpSelectorID, 3);
        ASSERT_TRUE(shown("TrumpPanel"));
        ASSERT_TRUE(driver->tap(TrumpPanelLayout::buttonName(suit)).ok);
        EXPECT_EQ(table().trumpSuit, suit);
        EXPECT_FALSE(shown("TrumpPanel"));
        EXPECT_EQ(symbolShown(), "suit " + std::to_string(suit));
        EXPECT_EQ(achievementProgress(id), 1);
        expectPlayBegins();
        // The place is compared only once play has begun, because the symbol is still moving after
        // the tap.
        EXPECT_EQ(trump().trumpSuitImage->localPosition(), (Vec3{148.0F, 0.0F, 0.0F}))
            << "the symbol flew back to its place";
    }
}

TEST_F(TrumpSelectionTest, TheTableSaysWhichSuitIsTrumpAndKeepsItsNameBesideTheSymbol) {
    struct Case {
        bool sevensHigh;
        bool playerChooses;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.sevensHigh ? "sevens high, an opponent names trump" : "the player names");
        // The setting is stored before dealFive opens the table, so the new scene is built with it
        // already in place.
        store.setInt("SevensAreHigh", c.sevensHigh ? 1 : 0);
        dealFive(c.playerChooses ? kPlayerNamesTrump : kSeatOneNamesTrump, kFirstDeal);
        EXPECT_FALSE(shown("TrumpName")) << "nothing is named before the choice";
        trump().trumpSelection();
        if (c.playerChooses) {
            ASSERT_TRUE(driver->tap(TrumpPanelLayout::buttonName(3)).ok);
        }
        // The player taps button 3, Hearts. Seat 1 gets no tap: trumpSelection() applies its rule
        // to the first five cards of kFirstDeal, which gives Diamonds.
        const std::string suit = c.playerChooses ? "Hearts" : "Diamonds";
        ASSERT_TRUE(runUntil([&] { return shown("Message"); }, 1.0, "the trump line"));
        EXPECT_EQ(label("Message"), "Trump: " + suit);
        EXPECT_TRUE(shown("TrumpName"));
        EXPECT_EQ(label("TrumpName"), suit);
        EXPECT_EQ(shown("SevensHigh"), c.sevensHigh);
        EXPECT_EQ(label("SevensHigh"), "Sevens high");
        driver->advance(TrumpSelection::kAnnounceSeconds + 0.1);
        EXPECT_FALSE(shown("Message")) << "the line shows for a moment";
        EXPECT_TRUE(shown("TrumpName")) << "the name stays beside the symbol";
        expectPlayBegins();
    }
}

TEST_F(TrumpSelectionTest, AfterADeferralTheLineSaysTheNextTwoCardsDecided) {
    std::vector<CardValue> deck = kFirstDeal;
    // The first deal uses 15 cards, so these two come next and go to the seat that deferred. The
    // King, 13, beats the Queen, 12, and makes its suit, Spades, trump.
    deck.insert(deck.end(), {{2, 12}, {4, 13}});
    dealFive(kPlayerNamesTrump, deck);
    trump().trumpSelection();
    ASSERT_TRUE(driver->tap(TrumpPanelLayout::buttonName(5)).ok);
    ASSERT_TRUE(runUntil([&] { return shown("Message"); }, 1.0, "the deferral's line"));
    EXPECT_EQ(label("Message"), "Trump: next two cards");
    EXPECT_EQ(label("TrumpName"), "Next two cards");
    ASSERT_TRUE(runUntil([this] { return table().trumpSuit == 4; }, 5.0, "the King decides"));
    // Waits for the text and not just for a visible line, since the deferral's own line uses the
    // same label.
    ASSERT_TRUE(runUntil([&] { return label("Message") == "Trump: Spades (next two cards)"; }, 1.0,
                         "the deferral's result"));
    EXPECT_TRUE(shown("Message"));
    EXPECT_EQ(label("TrumpName"), "Spades");
}

TEST_F(TrumpSelectionTest, AnOpponentNamesTrumpByItsRuleAndNoAchievementMoves) {
    dealFive(kSeatOneNamesTrump, kFirstDeal);
    trump().trumpSelection();
    EXPECT_EQ(trump().trumpSelectorID, 1);
    EXPECT_EQ(table().messageText->text(), std::string(kOpponentOne) + " is selecting trump...");
    EXPECT_EQ(table().trumpSuit, 2) << "nine and ten of Diamonds total 21";
    EXPECT_FALSE(shown("TrumpPanel"));
    expectPlayBegins();
    // 106 is the record that moves when the player names Diamonds; the same suit named by an
    // opponent must leave it at 0.
    EXPECT_EQ(achievementProgress(106), 0);
}

TEST_F(TrumpSelectionTest, DeferringDealsTwoMoreEachThenTheHigherCardDecidesAndThreeMoreFollow) {
    std::vector<CardValue> deck = kFirstDeal;
    deck.insert(deck.end(), {{2, 12}, {4, 13}});
    dealFive(kPlayerNamesTrump, deck);
    trump().trumpSelection();
    ASSERT_TRUE(driver->tap(TrumpPanelLayout::buttonName(5)).ok);
    EXPECT_EQ(table().trumpSuit, 5);
    EXPECT_EQ(symbolShown(), "suit 5");
    ASSERT_TRUE(runUntil([this] { return everySeatHolds(7); }, 10.0, "two more cards each"));
    // Slots 2 to 8 are the seven places of a seven-card hand.
    EXPECT_EQ(user().leftIndex, 2);
    EXPECT_EQ(user().rightIndex, 8);
    EXPECT_EQ(std::count(user().myHand.begin(), user().myHand.end(), CardValue{4, 13}), 1)
        << "both deciding cards went to the player";
    // The wait above ends on the frame in which the seventh cards are held, so one second later
    // the pause is still running. The suit must then change within the next second.
    driver->advance(1.0);
    EXPECT_EQ(table().trumpSuit, 5) << "the deciding pause is 1.5 s";
    ASSERT_TRUE(runUntil([this] { return table().trumpSuit == 4; }, 1.0, "the King decides"));
    // Counted from the change of suit: after 1.2 s the symbol has turned to Spades, but the last
    // three cards each have not been dealt.
    driver->advance(1.2);
    EXPECT_EQ(symbolShown(), "suit 4");
    EXPECT_TRUE(everySeatHolds(7)) << "play waits 1.5 s after the symbol";
    expectPlayBegins();
    // Spades became trump through the cards and not through a button, so even its record, 103,
    // stays at 0.
    for (int id : {103, 104, 105, 106}) {
        EXPECT_EQ(achievementProgress(id), 0) << "achievement " << id;
    }
}

TEST_F(TrumpSelectionTest, EqualDecidingCardsBringThePanelBackWithOnlyTheirTwoSuits) {
    std::vector<CardValue> deck = kFirstDeal;
    // Two Aces tie, so neither card can decide and the player has to choose between Hearts and
    // Spades.
    deck.insert(deck.end(), {{3, 14}, {4, 14}});
    dealFive(kPlayerNamesTrump, deck);
    trump().trumpSelection();
    ASSERT_TRUE(driver->tap(TrumpPanelLayout::buttonName(5)).ok);
    ASSERT_TRUE(runUntil([this] { return trump().panelShown(); }, 10.0, "the panel returns"));
    driver->frame();
    for (int suit = 1; suit <= 5; ++suit) {
        // Button 5 must be gone as well: a second deferral is not offered.
        const bool kept = suit == 3 || suit == 4;
        EXPECT_EQ(driver->object(TrumpPanelLayout::buttonName(suit)) != nullptr, kept)
            << "button " << suit;
    }
    ASSERT_TRUE(driver->tap(TrumpPanelLayout::buttonName(4)).ok);
    EXPECT_EQ(table().trumpSuit, 4);
    // This time the player named the suit, so the record moves although the round began with a
    // deferral.
    EXPECT_EQ(achievementProgress(103), 1);
    expectPlayBegins();
}

TEST_F(TrumpSelectionTest, AnOpponentThatDefersChoosesBetweenEqualCardsByItsSevenCards) {
    std::vector<CardValue> deck = kWeakFirstDeal;
    // Seat 1 then holds 10 and Ace of Diamonds against 8 and Ace of Hearts. With two cards in each
    // suit and equal Aces, the 10 against the 8 settles it.
    deck.insert(deck.end(), {{2, 14}, {3, 14}});
    dealFive(kSeatOneNamesTrump, deck);
    trump().trumpSelection();
    EXPECT_EQ(table().trumpSuit, 5);
    ASSERT_TRUE(runUntil([this] { return table().trumpSuit != 5; }, 10.0, "the opponent's choice"));
    EXPECT_EQ(table().trumpSuit, 2) << "Diamonds 10 and Ace outweigh Hearts 8 and Ace";
    EXPECT_FALSE(trump().panelShown());
    expectPlayBegins();
}

}  // namespace
}  // namespace th
