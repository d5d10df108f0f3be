// The card exchange's pace frame by frame: the opponents' steps, the spread, crossings, flights.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "TimelineFixture.h"
#include "players/CardSwap.h"
#include "players/RandomPlayerManager.h"
#include "players/User.h"
#include "screens/game/HandRowLayout.h"
#include "screens/game/SwapPanelLayout.h"

namespace th {
namespace {

// Pins the exchange to exact frame numbers at 30 frames a second, so 0.7 s is 21 frames. Each test
// takes the frame in which the exchange is first seen running as its origin and adds fixed
// intervals to it. exchangeStart, infoShows and panelCloses run the table until their condition
// holds and return that frame, so they have to be called in the order the events happen. The
// carries passed to openSecondRound choose who trades with whom and how many cards.
constexpr int kSpreadFrames = 21;  // 0.7 s
// 0.4 s: twelve steps of 1/12, which land the card although they add up a hair short of 1.
constexpr int kCrossFrames = 12;
// Per pair of cards; pairs fly one after another, so two of them take 48 frames.
constexpr int kBotsFlightFrames = 24;  // 0.8 s

class ExchangeTimingTest : public TimelineFixture {
  protected:
    // A second round whose carries for seats 1, 2, 3 are given; seat 1 leads with target 5.
    void openSecondRound(const std::array<int, 3>& carries) {
        // Fixed names let the panel's lines be compared word for word.
        RandomPlayerManager::pOneName = "Ada Byron";
        RandomPlayerManager::pTwoName = "Alan Mathison";
        recordRound({2, 3, 5}, carries);
        nextTargets({5, 2, 3});
        openTable();
    }
    // Dereferences without a check, so call it once the table has a swap; running() tests for null
    // first.
    CardSwap& swap() { return *swapNow(); }
    bool running() { return swapNow() != nullptr && !swap().canPlay; }
    std::uint64_t exchangeStart() {
        return frameWhen([this] { return running(); }, "the exchange");
    }
    std::uint64_t infoShows(const std::string& text) {
        return frameWhen([&] { return label("SwapInfo") == text; }, "\"" + text + "\"");
    }
    std::uint64_t panelCloses() {
        // A panel that does not exist gives no value, which differs from false, so only an
        // existing, inactive panel ends the wait.
        return frameWhen([&] { return driver->isActive("SwapPanel") == false; }, "the close");
    }
};

TEST_F(ExchangeTimingTest, OpponentsPullAndGiveBackOnStepsOfASecondAndAHalf) {
    openSecondRound({2, 1, -3});
    const std::uint64_t x = exchangeStart();
    const std::string ada = "Ada Byron";
    EXPECT_EQ(label("SwapInfo"), ada + " pulls 2 cards from you") << "from the first frame";
    // Adds up expected frames, not measured ones, so an error in one step cannot shift the later
    // expectations. With 45 frames per step, seat 1 reaches its lines at x + 45, 90, 135 and 180,
    // and "Done" at x + 225.
    std::uint64_t step = x;
    for (int card = 1; card <= 2; ++card) {
        SCOPED_TRACE("card " + std::to_string(card));
        step += frames(1.5);
        EXPECT_EQ(infoShows(ada + " selecting a card from you"), step);
        step += frames(1.5);
        EXPECT_EQ(infoShows(ada + " giving you a card"), step);
    }
    step += frames(1.5);
    EXPECT_EQ(infoShows("Done"), step);
    // The panel closes a second later and seat 2's exchange opens it again in that frame.
    step += frames(1.0);
    EXPECT_EQ(frameWhen([&] { return label("Score Text 3") == "-1/3"; }, "the counts"), step);
    EXPECT_EQ(label("SwapInfo"), "Alan Mathison pulls a card from you") << "said at once";
    EXPECT_TRUE(running());
    const std::string alan = "Alan Mathison";
    EXPECT_EQ(infoShows(alan + " selecting a card from you"), step + frames(1.5));
    EXPECT_EQ(infoShows(alan + " giving you a card"), step + frames(3.0));
    EXPECT_EQ(infoShows("Done"), step + frames(4.5));
    // Three steps of 1.5 s and the closing second: 165 frames after seat 2's exchange opened.
    const std::uint64_t done = step + frames(5.5);
    EXPECT_EQ(frameWhen([this] { return !running(); }, "the end of the exchanges"), done);
    EXPECT_EQ(label("Score Text 3"), "0/3");
}

TEST_F(ExchangeTimingTest, TheOpponentsCardsSpreadAfterHalfASecondAndTradedCardsCross) {
    openSecondRound({1, 0, -1});
    const std::uint64_t x = exchangeStart();
    GameObject& slot = *swap().cardList[0];
    const Vec3 home = slot.worldPosition();
    EXPECT_EQ(frameWhen([&] { return !near(slot.worldPosition(), home); }, "the spread"),
              x + frames(0.5));
    // The frame that first shows movement is already one of the 21, so the slot is home at x + 15
    // + 20 = x + 35.
    EXPECT_EQ(frameWhen([&] { return near(slot.worldPosition(), home); }, "the slot home"),
              x + frames(0.5) + kSpreadFrames - 1);
    // Two stand-ins cross between the panel and the hand while the originals wait unseen.
    GameObject* slots = slot.parent();
    const std::size_t before = slots->childCount();
    const std::uint64_t give = x + frames(3.0);
    EXPECT_EQ(
        framesOfChanges([&] { return static_cast<int>(slots->childCount()); }, 2, "the crossing"),
        (std::vector<std::uint64_t>{give, give + kCrossFrames}));
    EXPECT_EQ(slots->childCount(), before);
    EXPECT_EQ(label("SwapInfo"), "Ada Byron giving you a card");
}

TEST_F(ExchangeTimingTest, ThePlayersExchangeClosesASecondAfterTheLastCardGoesBack) {
    openSecondRound({-1, -1, 2});
    const std::uint64_t x = exchangeStart();
    EXPECT_EQ(label("SwapInfo"), "Select a card from Ada Byron") << "from the first frame";
    EXPECT_EQ(x, now());
    const std::array<std::string, 2> names{"Ada Byron", "Alan Mathison"};
    for (std::size_t seat = 0; seat < names.size(); ++seat) {
        SCOPED_TRACE(names[seat]);
        driver->advance(1.0);
        ASSERT_TRUE(driver->tap(SwapPanelLayout::slotName(4)));
        EXPECT_EQ(label("SwapInfo"), "Give a card to " + names[seat]);
        ASSERT_TRUE(driver->tap(HandRowLayout::slotName(0)));
        // Taken after the tap, so any frames the tap itself uses are not counted in the closing
        // second.
        const std::uint64_t given = now();
        EXPECT_EQ(label("SwapInfo"), "Done");
        // A second later the panel closes, and opens at once for the next exchange if any.
        const std::uint64_t closed =
            seat == 0 ? infoShows("Select a card from " + names[1]) : panelCloses();
        EXPECT_EQ(closed, given + frames(1.0));
    }
    EXPECT_FALSE(running());
}

TEST_F(ExchangeTimingTest, OpponentsTradeInOneFlightOfPointEightSecondsAPair) {
    openSecondRound({2, -2, 0});
    const std::uint64_t x = exchangeStart();
    // Seat 1 is two over and seat 2 two under, which makes two pairs and 48 frames, or 1.6 s.
    EXPECT_EQ(frameWhen([this] { return !running(); }, "the flights"), x + 2 * kBotsFlightFrames);
}

}  // namespace
}  // namespace th
