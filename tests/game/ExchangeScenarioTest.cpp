// The card exchange before the first trick: each kind, its lines and pace, and carries settled.
#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"
#include "players/Bot.h"
#include "players/CardSwap.h"
#include "players/RandomPlayerManager.h"
#include "players/User.h"
#include "screens/game/HandRowLayout.h"
#include "screens/game/SwapPanelLayout.h"
#include "table/GameData.h"

namespace th {
namespace {

// Plays a second round with real frames and taps, from the deal to the first led card, to see the
// carries of the first round settled by trading cards. The sign of a carry decides the kind of
// exchange: a seat above its target pulls cards, a seat below it gives them up. openSecondRound
// sets the carries, the wait helpers run the clock until a swap or its line appears, and
// expectSettledAtFirstTurn ends the scenarios. An exchange counts as running while the swap's
// canPlay is false.
class ExchangeScenarioTest : public TableFixture {
  protected:
    // A second round whose carries for seats 1, 2, 3 are given; the player does not name trump.
    void openSecondRound(const std::array<int, 3>& carries) {
        // The opponents drawn at the table's first round stay for the second.
        RandomPlayerManager::pOneName = "Ada Byron";
        RandomPlayerManager::pTwoName = "Alan Mathison";
        // The first round had targets 2, 3, 5 and ended with these scores; carries of -1, -1, 2
        // mean 1, 2 and 7 tricks taken.
        recordRound({2, 3, 5}, carries);
        nextTargets({5, 2, 3});
        openTable();
    }
    // The null check comes first because this is polled from the moment the table opens.
    bool exchangeRunning() { return swapNow() != nullptr && !swapNow()->canPlay; }
    bool waitForExchange() {
        return runUntil([&] { return exchangeRunning(); }, 60.0, "the exchange");
    }
    bool waitForInfo(const std::string& text, double limit) {
        return runUntil([&] { return label("SwapInfo") == text; }, limit, "\"" + text + "\"");
    }
    static std::string opponentName(int seat) { return seat == 1 ? "Ada Byron" : "Alan Mathison"; }
    // Counts stand at 0 for every seat when the first card is led, by the seat with target 5.
    void expectSettledAtFirstTurn() {
        // A failed ASSERT leaves this helper but not the calling test; it also keeps front() below
        // from running on an empty trick.
        ASSERT_TRUE(runUntil([&] { return !table().currentTrick.empty(); }, 60.0,
                             "the first card of the round"));
        EXPECT_EQ(table().currentTrick.front().playerID, 1);
        EXPECT_EQ(GameData::tricksTaken, (std::array<int, 3>{0, 0, 0}));
        EXPECT_EQ(label("Score Text 1"), "0/5");
        EXPECT_EQ(label("Score Text 2"), "0/2");
        EXPECT_EQ(label("Score Text 3"), "0/3");
        // Still ten, since a card went back for each one pulled and seat 1 has led, not the
        // player.
        EXPECT_EQ(user().myHand.size(), 10U);
    }
};

// The player's carry of 2 meets -1 at both opponents, so one card is pulled from seat 1 and one
// from seat 2.
TEST_F(ExchangeScenarioTest, PlayerPullsOneCardFromEachOpponent) {
    openSecondRound({-1, -1, 2});
    driver->advance(0.6);
    EXPECT_EQ(label("Round Text"), "Round 2/3");
    EXPECT_EQ(label("Score Text 3"), "2/3") << "the carry shows before the exchange";
    EXPECT_EQ(label("Score Text 1"), "-1/5");

    for (int seat = 1; seat <= 2; ++seat) {
        ASSERT_TRUE(waitForExchange());
        EXPECT_EQ(driver->isActive("SwapPanel"), true);
        ASSERT_TRUE(waitForInfo("Select a card from " + opponentName(seat), 1.0));
        const std::vector<CardValue> before = user().myHand;

        (void)driver->tap(HandRowLayout::slotName(0));
        EXPECT_EQ(user().myHand, before) << "a give tap before pulling does nothing";
        ASSERT_TRUE(driver->tap(SwapPanelLayout::slotName(4)));
        ASSERT_TRUE(waitForInfo("Give a card to " + opponentName(seat), 1.0));
        const CardValue pulled = swapNow()->slotValue(4);
        (void)driver->tap(SwapPanelLayout::slotName(5));
        EXPECT_EQ(swapNow()->selectedCardsValue.size(), 1U)
            << "a second pull before giving back is ignored";

        // Read before the tap that gives it away, because the pulled card then takes over this
        // same slot.
        const CardValue given = user().slotValue(0);
        ASSERT_TRUE(driver->tap(HandRowLayout::slotName(0)));
        EXPECT_EQ(user().slotValue(0), pulled);
        Bot& opponent = *bot(seat);
        EXPECT_TRUE(opponent.holds(given));
        EXPECT_FALSE(opponent.holds(pulled));
        ASSERT_TRUE(waitForInfo("Done", 1.0));
        // One pulled card settles one trick of the carry: 2 falls to 1 after seat 1 and to 0 after
        // seat 2.
        const std::string settled = seat == 1 ? "1/3" : "0/3";
        ASSERT_TRUE(runUntil([&] { return label("Score Text 3") == settled; }, 1.2,
                             "the panel to close and the carry to shrink"));
    }
    expectSettledAtFirstTurn();
}

// Seat 1 pulls two cards and seat 2 one, which brings the player's -3 to -1 and then to 0.
TEST_F(ExchangeScenarioTest, OpponentsPullFromThePlayerAtTheirOwnPace) {
    openSecondRound({2, 1, -3});
    driver->advance(0.6);
    EXPECT_EQ(label("Score Text 3"), "-3/3");

    ASSERT_TRUE(waitForExchange());
    // Both steps below are measured from this moment, 1.5 s to the selecting line and 3.0 s to the
    // giving line.
    const double opened = engine->time().time();
    const std::string name = opponentName(1);
    ASSERT_TRUE(waitForInfo(name + " selecting a card from you", 2.0));
    EXPECT_NEAR(engine->time().time() - opened, 1.5, 0.1);
    const std::vector<CardValue> before = user().myHand;
    (void)driver->tap(HandRowLayout::slotName(3));
    (void)driver->tap(SwapPanelLayout::slotName(3));
    EXPECT_EQ(user().myHand, before) << "the player's taps change nothing while an opponent pulls";
    ASSERT_TRUE(waitForInfo(name + " giving you a card", 2.0));
    EXPECT_NEAR(engine->time().time() - opened, 3.0, 0.15);
    ASSERT_TRUE(runUntil([&] { return label("Score Text 3") == "-1/3"; }, 12.0,
                         "seat 1 to pull two cards"));
    ASSERT_TRUE(
        runUntil([&] { return label("Score Text 3") == "0/3"; }, 12.0, "seat 2 to pull one card"));
    expectSettledAtFirstTurn();
}

TEST_F(ExchangeScenarioTest, OpponentsSwapBetweenThemselvesWithoutChangingHands) {
    openSecondRound({1, -1, 0});
    ASSERT_TRUE(waitForExchange());
    // A copy, so the card seat 1 leads later stays in this list.
    const auto one = bot(1)->cards();
    const double started = engine->time().time();
    ASSERT_TRUE(runUntil([&] { return !exchangeRunning(); }, 3.0, "the flights"));
    EXPECT_NEAR(engine->time().time() - started, 0.8, 0.15);
    expectSettledAtFirstTurn();
    // Seat 1 leads with one of the cards it held before the flights.
    auto held = bot(1)->cards();
    // The led card has left the hand, so it is put back before comparing; both lists are sorted
    // because only their contents matter.
    held.push_back(table().currentTrick.front().cardValue);
    std::sort(held.begin(), held.end(), User::ArrangeCardValues{});
    auto before = one;
    std::sort(before.begin(), before.end(), User::ArrangeCardValues{});
    EXPECT_EQ(held, before);
}

}  // namespace
}  // namespace th
