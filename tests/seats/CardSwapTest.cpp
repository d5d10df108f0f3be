// The card exchange: the player pulls, an opponent pulls, the opponents swap; phases, texts,
// timing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SeatsFixture.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "players/Bot.h"
#include "players/CardSwap.h"
#include "players/PlayersContext.h"
#include "players/User.h"
#include "screens/game/HandRowLayout.h"
#include "screens/game/SwapPanelLayout.h"
#include "shell/Card.h"
#include "shell/MoveObject.h"
#include "table/GameData.h"

namespace th {
namespace {

constexpr int kTrump = 4;
// Listed in the order of User::ArrangeCardValues, because the tests compare it directly with the
// sorted result of userCards().
const std::vector<CardValue> kPlayerCards = {{1, 8}, {1, 9}, {1, 10}, {2, 8}, {2, 9},
                                             {3, 8}, {3, 9}, {3, 10}, {4, 8}, {4, 9}};
// Also in sorted order, for comparison with botCards(), and sharing no card with the player's
// hand, so the two together are twenty different cards. It contains cards that may be given back,
// such as {1, 11}, as well as trumps and an Ace.
const std::vector<CardValue> kOpponentCards = {{1, 11}, {1, 12}, {1, 14}, {2, 10}, {2, 11},
                                               {2, 12}, {3, 11}, {3, 12}, {4, 10}, {4, 11}};
// Nothing here may be given back: trumps, Kings and Aces.
const std::vector<CardValue> kNothingToGive = {{1, 13}, {1, 14}, {2, 13}, {2, 14}, {3, 13},
                                               {3, 14}, {4, 11}, {4, 12}, {4, 13}, {4, 14}};

// Every test starts on an open table with trump set and the player's ten cards dealt. Opponents'
// hands are left empty, so a test calls giveBot() for the seats it uses before starting an
// exchange.
class CardSwapTest : public SeatsFixture {
  protected:
    void SetUp() override {
        SeatsFixture::SetUp();
        openTable();
        table().trumpSuit = kTrump;
        giveUser(kPlayerCards);
    }

    SequenceHandle start(Sequence exchange) { return swap().startSequence(std::move(exchange)); }
    [[nodiscard]] bool running(SequenceHandle h) const { return engine->sequences().isRunning(h); }

    // Sorts a copy, so the order of the player's slots stays as the exchange left it.
    [[nodiscard]] std::vector<CardValue> userCards() {
        std::vector<CardValue> cards = user().myHand;
        std::sort(cards.begin(), cards.end(), User::ArrangeCardValues{});
        return cards;
    }
    [[nodiscard]] bool faceUp(int slot) {
        return swap().cardList[static_cast<std::size_t>(slot)]->getComponent<Card>()->isFaceUp;
    }
    [[nodiscard]] int faceUpSlots() {
        int n = 0;
        for (int i = 0; i < CardSwap::kSlots; ++i) {
            n += faceUp(i) ? 1 : 0;
        }
        return n;
    }
    // The panel's ten slots show exactly the opponent's hand.
    [[nodiscard]] std::vector<CardValue> panelCards() {
        // Read slot by slot and then sorted, because the panel shows the hand shuffled; only the
        // set of cards can be compared with botCards().
        std::vector<CardValue> cards;
        for (int i = 0; i < CardSwap::kSlots; ++i) {
            cards.push_back(swap().slotValue(i));
        }
        std::sort(cards.begin(), cards.end(), User::ArrangeCardValues{});
        return cards;
    }
    // A pulled card is recognised by its tint: the first slot whose image is not white is
    // returned, or -1 when none is tinted.
    [[nodiscard]] int pulledSlot() {
        for (int i = 0; i < User::kSlots; ++i) {
            const auto* image =
                user().cardObjects[static_cast<std::size_t>(i)]->getComponent<Image>();
            if (image->color() != Color::white()) {
                return i;
            }
        }
        return -1;
    }
    [[nodiscard]] std::string info() const { return label("SwapInfo"); }
};

// Follows one exchange of two cards by taps: each round is a pull from the panel and then a card
// given from the hand, and both hands must hold ten cards after each round.
TEST_F(CardSwapTest, ThePlayerPullsTwoCardsAndGivesTwoBack) {
    giveBot(1, kOpponentCards);
    const std::string name = kOpponentOne;
    // The first argument counts opponents from zero, so 0 is the opponent at seat 1; the second is
    // the number of cards to exchange.
    const SequenceHandle exchange = start(swap().StartCardSwap(0, 2));
    EXPECT_TRUE(shown("SwapPanel"));
    EXPECT_FALSE(swap().canPlay);
    EXPECT_EQ(info(), "Select a card from " + name);
    EXPECT_EQ(faceUpSlots(), 0);
    EXPECT_EQ(panelCards(), botCards(1));

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(testing::Message() << "card " << round + 1);
        // Taken before the pull, to prove below that the pulled card was new to the player's hand.
        const std::vector<CardValue> handBefore = userCards();
        // The value must be read before the tap and kept, because the cards are spread anew after
        // the round and slot 3 may then hold another one.
        const CardValue pulled = swap().slotValue(3);
        ASSERT_TRUE(driver->tap(SwapPanelLayout::slotName(3)).ok);
        EXPECT_TRUE(faceUp(3)) << "the pulled card shows";
        EXPECT_EQ(info(), "Give a card to " + name);
        ASSERT_TRUE(driver->tap(SwapPanelLayout::slotName(6)).ok);
        EXPECT_FALSE(faceUp(6)) << "a second pull before giving back is ignored";
        const CardValue given = user().slotValue(0);
        ASSERT_TRUE(driver->tap(HandRowLayout::slotName(0)).ok);
        // The pulled card takes the slot of the card given away, so the hand is not in sorted
        // order again until the exchange has ended.
        EXPECT_EQ(user().slotValue(0), pulled);
        EXPECT_TRUE(bot(1).holds(given));
        EXPECT_FALSE(bot(1).holds(pulled));
        EXPECT_EQ(bot(1).cardCount(), 10);
        EXPECT_EQ(user().myHand.size(), 10U);
        EXPECT_EQ(std::count(handBefore.begin(), handBefore.end(), pulled), 0);
        EXPECT_EQ(panelCards(), botCards(1));
        if (round == 0) {
            driver->advance(1.3);  // past the spread, and the crossing cards have landed
            EXPECT_EQ(info(), "Select a card from " + name);
            EXPECT_EQ(faceUpSlots(), 0) << "the cards are dealt face down again";
        }
    }
    EXPECT_EQ(info(), "Done");
    EXPECT_EQ(faceUpSlots(), 0);
    // The panel stays open for about a second on "Done": it is still there after 0.9 s and must be
    // gone within the next 0.3 s.
    driver->advance(0.9);
    EXPECT_TRUE(shown("SwapPanel"));
    ASSERT_TRUE(runUntil([&] { return !running(exchange); }, 0.3, "the panel closes"));
    EXPECT_FALSE(shown("SwapPanel"));
    std::vector<CardValue> sorted = user().myHand;
    std::sort(sorted.begin(), sorted.end(), User::ArrangeCardValues{});
    EXPECT_EQ(user().myHand, sorted) << "the hand is shown sorted";
    EXPECT_EQ(shownSlots(0, 9), sorted);
    EXPECT_FALSE(swap().canPlay) << "the round sequence opens the hand after its last exchange";
}

// The count moves on only when a card has been paid for and the next pull begins, and it stops at
// the total.
TEST_F(CardSwapTest, ThePanelSaysWhichCardOfTheExchangeThisIs) {
    giveBot(1, kOpponentCards);
    const SequenceHandle exchange = start(swap().StartCardSwap(0, 3));
    EXPECT_EQ(label("SwapProgress"), "1 of 3");
    for (int card = 1; card <= 3; ++card) {
        SCOPED_TRACE(testing::Message() << "card " << card);
        EXPECT_EQ(label("SwapProgress"), std::to_string(card) + " of 3");
        ASSERT_TRUE(driver->tap(SwapPanelLayout::slotName(2)).ok);
        EXPECT_EQ(label("SwapProgress"), std::to_string(card) + " of 3")
            << "the pulled card is still this one until it is paid for";
        ASSERT_TRUE(driver->tap(HandRowLayout::slotName(card)).ok);
        // After the third card there is no new spread to wait for, and 0.1 s is short enough to
        // find the panel still open on "Done".
        driver->advance(card < 3 ? 1.3 : 0.1);  // the cards are dealt out again
    }
    EXPECT_EQ(info(), "Done");
    EXPECT_EQ(label("SwapProgress"), "3 of 3") << "the last card, not a fourth";
    ASSERT_TRUE(runUntil([&] { return !running(exchange); }, 1.5, "the panel closes"));

    // An opponent's pulls are counted the same way, on its own steps.
    giveBot(2, kOpponentCards);
    // Index 1 is the opponent at seat 2. Its progress must start again at 1 of 2, although the
    // label last read 3 of 3.
    start(swap().AutoSwapCards(1, 2));
    EXPECT_EQ(label("SwapProgress"), "1 of 2") << "not the count of the exchange before";
    ASSERT_TRUE(runUntil([&] { return info() == std::string(kOpponentTwo) + " giving you a card"; },
                         4.0, "the first return"));
    ASSERT_TRUE(runUntil([&] { return label("SwapProgress") == "2 of 2"; }, 1.7,
                         "the count of the second pull"));
}

TEST_F(CardSwapTest, WithoutTheMoverTheSpreadLeavesEveryCardOnItsSlot) {
    giveBot(1, kOpponentCards);
    MoveObject& mover = *players->mover;
    // Releasing empties the shared slot through which the exchange finds the mover, while the
    // component itself stays alive on its object, so it can be put back at the end.
    players->mover.release(mover);
    // The positions are recorded before the exchange starts, so they are the resting places and
    // not points along the spread.
    std::vector<Vec3> homes;
    for (GameObject* slot : swap().cardList) {
        homes.push_back(slot->localPosition());
    }
    start(swap().StartCardSwap(0, 1));
    driver->advance(1.3);
    for (std::size_t k = 0; k < homes.size(); ++k) {
        EXPECT_EQ(swap().cardList[k]->localPosition(), homes[k]) << "slot " << k;
    }
    EXPECT_EQ(info(), "Select a card from " + std::string(kOpponentOne));
    players->mover.fill(mover);
}

TEST_F(CardSwapTest, ASlotTheLayoutLeftEmptyCannotBePulled) {
    giveBot(1, kOpponentCards);
    start(swap().StartCardSwap(0, 1));
    GameObject* const slot = swap().cardList[3];
    // The pointer is kept in a local so the slot can be restored below; the object itself is not
    // destroyed.
    swap().cardList[3] = nullptr;
    swap().OnSelectCard(3);
    // The refused pull must leave the player free to choose another card. If it cleared canSelect,
    // the exchange would wait for a gift with nothing pulled.
    EXPECT_TRUE(swap().canSelect);
    swap().OnGiveCard(0);
    EXPECT_EQ(userCards(), kPlayerCards);
    EXPECT_EQ(swap().gaveCards, 0);
    swap().cardList[3] = slot;
}

// A tap on the hand does reach its button, but without a pulled card the gift is ignored: both
// hands, the count and the prompt stay as they were.
TEST_F(CardSwapTest, GivingBackBeforePullingChangesNothing) {
    giveBot(1, kOpponentCards);
    start(swap().StartCardSwap(0, 1));
    ASSERT_TRUE(driver->tap(HandRowLayout::slotName(2)).ok);
    EXPECT_EQ(userCards(), kPlayerCards);
    EXPECT_EQ(botCards(1), kOpponentCards);
    EXPECT_EQ(swap().gaveCards, 0);
    EXPECT_EQ(info(), "Select a card from " + std::string(kOpponentOne));
}

TEST_F(CardSwapTest, AnOpponentPullsOneCardOnItsOneAndAHalfSecondSteps) {
    giveBot(2, kOpponentCards);
    const std::string name = kOpponentTwo;
    swap().info->setText("Done");  // as an exchange before this one left it
    const SequenceHandle exchange = start(swap().AutoSwapCards(1, 1));
    EXPECT_TRUE(shown("SwapPanel"));
    EXPECT_EQ(info(), name + " pulls a card from you") << "not the Done before, and said at once";
    // The opponent acts every 1.5 s, and the checks fall on either side of each step. At 1.3 s
    // nothing is pulled, at 1.6 s the card is tinted, at 2.8 s it is still in place, at 3.2 s it
    // has been replaced and at 4.8 s the panel says "Done".
    driver->advance(1.3);
    EXPECT_EQ(pulledSlot(), -1);
    driver->advance(0.3);
    EXPECT_EQ(info(), name + " selecting a card from you");
    const int slot = pulledSlot();
    ASSERT_NE(slot, -1) << "the pulled card is tinted";
    const CardValue pulled = user().slotValue(slot);
    driver->advance(1.2);
    EXPECT_EQ(user().slotValue(slot), pulled) << "the return waits 1.5 s";
    driver->advance(0.4);
    EXPECT_EQ(info(), name + " giving you a card");
    // The returned card arrives in the same slot the pulled one left, so one slot number serves
    // for both readings.
    const CardValue returned = user().slotValue(slot);
    EXPECT_NE(returned, pulled);
    // A returned card may be neither a trump nor above rank 12. The opponent holds enough of
    // these, so the fallback for a hand without any is not used here.
    EXPECT_NE(returned.suit, kTrump);
    EXPECT_LE(returned.rank, 12);
    EXPECT_TRUE(bot(2).holds(pulled));
    EXPECT_FALSE(bot(2).holds(returned));
    EXPECT_EQ(pulledSlot(), -1) << "the tint goes with the card";
    driver->advance(1.6);
    EXPECT_EQ(info(), "Done");
    EXPECT_TRUE(shown("SwapPanel"));
    ASSERT_TRUE(runUntil([&] { return !running(exchange); }, 1.2, "the panel closes"));
    EXPECT_FALSE(shown("SwapPanel"));
    EXPECT_EQ(user().myHand.size(), 10U);
    EXPECT_EQ(bot(2).cardCount(), 10);
}

TEST_F(CardSwapTest, ThePlayersTapsDuringAnOpponentsExchangeChangeNeitherHand) {
    giveBot(1, kOpponentCards);
    const SequenceHandle exchange = start(swap().AutoSwapCards(0, 2));
    int attempts = 0;
    // Tap everything at moments inside each phase: before the first pull, after pulls, after
    // returns, and on "Done".
    for (double at : {0.7, 1.5, 1.5, 1.5, 1.5, 1.5}) {
        // With steps of 1.5 s, the stops come at 0.7, 2.2, 3.7, 5.2, 6.7 and 8.2 s: before the
        // first pull, after it, after the first return, after the second pull, after the second
        // return, and on "Done".
        driver->advance(at);
        // The copies are taken after the clock has moved, so the opponent's own step is already in
        // them and any difference below comes from the calls in the loop.
        const std::vector<CardValue> hand = user().myHand;
        const std::vector<CardValue> opponent = botCards(1);
        const auto pulls = swap().selectedCardsValue;
        EXPECT_FALSE(driver->tap(SwapPanelLayout::slotName(attempts % 10)).ok)
            << "the panel is inert";
        // What a tap on any slot of the panel or the hand would call.
        for (int i = 0; i < CardSwap::kSlots; ++i) {
            // The handlers are called directly because the inert panel swallows taps; this checks
            // that they also refuse by themselves.
            swap().OnSelectCard(i);
            swap().OnGiveCard(i);
            ++attempts;
        }
        EXPECT_EQ(user().myHand, hand);
        EXPECT_EQ(botCards(1), opponent);
        EXPECT_EQ(swap().selectedCardsValue, pulls);
    }
    // Six stops with ten slots each make 60, which shows that no stop was skipped.
    EXPECT_EQ(attempts, 60);
    ASSERT_TRUE(runUntil([&] { return !running(exchange); }, 3.0, "the exchange ends"));
    // Only the opponent's two returns are counted; the 60 calls of OnGiveCard() added nothing.
    EXPECT_EQ(swap().gaveCards, 2);
    // Exactly the opponent's two exchanges happened: the twenty cards are still the twenty.
    std::multiset<int> before;
    std::multiset<int> after;
    for (CardValue c : kPlayerCards) {
        before.insert(c.suit * 100 + c.rank);
    }
    for (CardValue c : kOpponentCards) {
        before.insert(c.suit * 100 + c.rank);
    }
    for (CardValue c : user().myHand) {
        after.insert(c.suit * 100 + c.rank);
    }
    for (CardValue c : bot(1).cards()) {
        after.insert(c.suit * 100 + c.rank);
    }
    EXPECT_EQ(before, after);
}

// Taps on the hand succeed here, unlike those on the panel, so it is the handler that has to
// ignore them while the opponent is exchanging.
TEST_F(CardSwapTest, TapsOnTheHandDuringAnOpponentsExchangeReachNeitherHand) {
    giveBot(1, kOpponentCards);
    start(swap().AutoSwapCards(0, 1));
    driver->advance(1.6);  // pulled, waiting to give back
    ASSERT_NE(pulledSlot(), -1);
    const std::vector<CardValue> hand = user().myHand;
    for (int i = 0; i < User::kSlots; ++i) {
        ASSERT_TRUE(driver->tap(HandRowLayout::slotName(i)).ok);
    }
    // A pull only marks the card: until the return, it remains in the player's hand and is absent
    // from the opponent's, so both hands still equal their starting cards.
    EXPECT_EQ(user().myHand, hand);
    EXPECT_EQ(botCards(1), kOpponentCards);
}

// If the search for a card to return insisted on a givable one, this hand would keep it from ever
// finishing. The fallback gives the lowest rank, here {4, 11}, even though it is a trump.
TEST_F(CardSwapTest, AnOpponentWithNothingGivableHandsBackItsLowestCardAndTheExchangeEnds) {
    giveBot(1, kNothingToGive);
    swap().startSequence(swap().AutoSwapCards(0, 1));
    driver->frame();
    for (int i = 0; i < CardSwap::kSlots; ++i) {
        EXPECT_FALSE(swap().BotGiveCard(i)) << "slot " << i << " holds a trump or a high card";
    }
    ASSERT_TRUE(
        runUntil([this] { return !swap().cardListPanel->activeSelf(); }, 6.0, "the exchange ends"));
    EXPECT_EQ(std::count(user().myHand.begin(), user().myHand.end(), CardValue{4, 11}), 1)
        << "the Jack of trumps is the lowest card";
    EXPECT_FALSE(bot(1).holds({4, 11}));
    EXPECT_EQ(bot(1).cardCount(), 10);
}

// The map must be a permutation made of a single cycle, which also means that no card stays on its
// own slot. The draw is random, so it is repeated 50 times.
TEST_F(CardSwapTest, RandomizeMovesEveryCardInOneCycleOverTheTenSlots) {
    for (int draw = 0; draw < 50; ++draw) {
        swap().Randomize();
        const auto& map = swap().cardMap;
        std::set<int> seen(map.begin(), map.end());
        ASSERT_EQ(seen.size(), 10U);
        int at = 0;
        int length = 0;
        // Follows the map from slot 0 until it returns there. A permutation of several cycles
        // would come back early, for example after 4 steps; the limit on length ends the walk if
        // it never comes back.
        do {
            at = map[static_cast<std::size_t>(at)];
            ++length;
        } while (at != 0 && length <= 10);
        EXPECT_EQ(length, 10) << "draw " << draw;
    }
}

// The exchange between opponents is only shown: pairs of cards cross the table, and both hands
// must be the same afterwards.
TEST_F(CardSwapTest, TheOpponentsSwapOnlyOnScreenOnePairEveryEightTenths) {
    giveBot(1, kOpponentCards);
    giveBot(2, kNothingToGive);
    GameObject& canvas = *driver->object("Main Canvas");
    const std::size_t objectsBefore = canvas.childCount();
    const SequenceHandle exchange = start(swap().SwapCardBetnBots(2));
    EXPECT_FALSE(swap().canPlay);
    // At 0.4 s the first pair is halfway through its 0.8 s. At 1.4 s the second is still moving,
    // and both are due at about 1.6 s, inside the 0.5 s allowed after that.
    driver->advance(0.4);
    EXPECT_EQ(canvas.childCount(), objectsBefore + 2) << "a pair of cards is crossing";
    driver->advance(1.0);
    EXPECT_TRUE(running(exchange)) << "the second pair is still on its way";
    ASSERT_TRUE(runUntil([&] { return !running(exchange); }, 0.5, "both pairs land"));
    driver->frame();
    EXPECT_EQ(canvas.childCount(), objectsBefore);
    EXPECT_EQ(botCards(1), kOpponentCards);
    EXPECT_EQ(botCards(2), kNothingToGive);
}

}  // namespace
}  // namespace th
