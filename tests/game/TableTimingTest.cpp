// The table's own pace, frame by frame at 30 a second: start-up, stakes, deals and trump choice.
#include <gtest/gtest.h>

#include "TimelineFixture.h"
#include "players/TrumpSelection.h"
#include "players/User.h"
#include "screens/game/TrumpPanelLayout.h"

namespace th {
namespace {

// A move over d seconds takes its first step in the frame it starts and lands after 30 d
// frames; steps that fall short of 1 by a rounding hair (27 of them for 0.9 s) count as landed.
constexpr int kDealFlightFrames = 5;   // 0.15 s
constexpr int kSlideFrames = 15;       // 0.5 s: target cards, the trump symbol
constexpr int kChipFlightFrames = 27;  // 0.9 s
// Five cards to each of the three seats. Both halves of the deal have this size, so at 5 frames a
// flight each half lasts 15 * 5 = 75 frames, or 2.5 s.
constexpr int kCardsDealtPerRound = 15;

// Each test walks the table forward with frameWhen and framesOfChanges and compares the frame
// numbers they return. Neither can look back, so waits must stand in the order in which the events
// happen. A condition that already holds returns the current frame without a step.
class TableTimingTest : public TimelineFixture {
  protected:
    TrumpSelection& trump() { return *table().getComponent<TrumpSelection>(); }

    // The deck's count after each card, one flight after another from `first`.
    static std::vector<std::uint64_t> dealFrames(std::uint64_t first, int cards) {
        std::vector<std::uint64_t> at;
        for (int k = 0; k < cards; ++k) {
            // Card k leaves k flights after the first one: dealFrames(100, 3) gives 100, 105 and
            // 110.
            at.push_back(first + static_cast<std::uint64_t>(k * kDealFlightFrames));
        }
        return at;
    }

    // Plays the opening up to the player's trump panel.
    void openToTheTrumpPanel() {
        nextTargets({2, 3, 5});
        openTable();
        // frameWhen returns 0 on a timeout, hence the comparison. A fatal failure here only leaves
        // this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_NE(frameWhen([&] { return trump().panelShown(); }, "the trump panel"), 0U);
    }
};

TEST_F(TableTimingTest, TargetCardsFlyHoldAndGoWithinTwoSeconds) {
    nextTargets({2, 3, 5});
    openTable();
    // The round sequence starts in the table's first frame and waits half a second.
    const std::uint64_t shown = frameWhen([&] { return looseCards().size() == 3; }, "targets");
    // Frame 1 plus 15 frames of waiting puts the cards in frame 16.
    EXPECT_EQ(shown, 1U + frames(0.5));
    const std::vector<GameObject*> cards = looseCards();
    const auto allAtSeats = [&] {
        for (std::size_t i = 0; i < cards.size(); ++i) {
            // Card i belongs to seat i + 1, so the order of the canvas's children matters here.
            // near() compares x and y only, to within 0.01.
            if (!near(cards[i]->worldPosition(), table().spotOf(static_cast<int>(i) + 1))) {
                return false;
            }
        }
        return true;
    };
    // The first step falls in the frame the cards appear, so 15 steps from frame 16 end in frame
    // 30, not 31.
    EXPECT_EQ(frameWhen(allAtSeats, "the cards at the seats"), shown + kSlideFrames - 1);
    EXPECT_EQ(frameWhen([&] { return looseCards().empty(); }, "the cards to go"),
              shown + frames(2.0));
}

TEST_F(TableTimingTest, StakesFlyIntoThePotAsTheTargetCardsGo) {
    nextTargets({2, 3, 5});
    openTable();
    const std::uint64_t shown = frameWhen([&] { return looseCards().size() == 3; }, "targets");
    const std::uint64_t chips =
        frameWhen([&] { return objectsNamed("Chip Stack") == 3; }, "the stakes");
    EXPECT_EQ(chips, shown + frames(2.0));
    // No frame has passed since the stakes appeared, so this proves that cards and chips change
    // over in the same frame.
    EXPECT_TRUE(looseCards().empty());
    GameObject* stack = nullptr;
    engine->scene().forEach([&](GameObject& o) { stack = o.name() == "Chip Stack" ? &o : stack; },
                            true);
    ASSERT_NE(stack, nullptr);
    // Read in the frame the stacks appear, while they still rest; any later reading could miss the
    // take-off.
    const Vec3 rest = stack->worldPosition();
    EXPECT_EQ(frameWhen([&] { return !near(stack->worldPosition(), rest); }, "the take-off"),
              chips + frames(0.5));
    const std::uint64_t pot = frameWhen([&] { return label("Pot Text") == "$ 1500"; }, "pot");
    // No 1 is taken off here: 27 steps starting at chips + 15 end at chips + 41, and the pot's
    // text changes in the frame after, chips + 42.
    EXPECT_EQ(pot, chips + frames(0.5) + kChipFlightFrames);
    EXPECT_EQ(objectsNamed("Chip Stack"), 0);
}

TEST_F(TableTimingTest, FiveCardsToEverySeatAreFifteenFlightsOfFiveFrames) {
    nextTargets({2, 3, 5});
    openTable();
    const std::uint64_t pot = frameWhen([&] { return label("Pot Text") == "$ 1500"; }, "pot");
    EXPECT_EQ(deckCount(), 29) << "the first card leaves the deck as the stakes land";
    // The deck at the dealer and the first card flying to the player, who has target 5.
    const std::vector<GameObject*> atDealer =
        childrenNamed(engine->findWithTag("Dealer"), "Table Card");
    ASSERT_EQ(atDealer.size(), 2U);
    // The newest child comes last, so back() is the card in flight and the other is the deck.
    GameObject& flying = *atDealer.back();
    EXPECT_EQ(frameWhen([&] { return near(flying.worldPosition(), table().spotOf(3)); },
                        "the first card at the player's seat"),
              pot + kDealFlightFrames - 1);
    // The first card has already left, so 14 changes remain. The count is still 29 at pot + 4,
    // where the wait above ended, so the change at pot + 5 is not missed.
    EXPECT_EQ(framesOfChanges([this] { return deckCount(); }, kCardsDealtPerRound - 1, "the deal"),
              dealFrames(pot + kDealFlightFrames, kCardsDealtPerRound - 1));
    const std::uint64_t dealt = frameWhen([&] { return trump().panelShown(); }, "trump panel");
    EXPECT_EQ(dealt, pot + kCardsDealtPerRound * kDealFlightFrames);
    // The same 75 frames checked against seconds, so a wrong frame constant can't agree with
    // itself.
    EXPECT_EQ(dealt - pot, static_cast<std::uint64_t>(frames(2.5)));
    EXPECT_TRUE(childrenNamed(engine->findWithTag("Dealer"), "Table Card").empty());
}

TEST_F(TableTimingTest, ANamedTrumpFliesInAndTheRestOfTheDeckFollows) {
    ASSERT_NO_FATAL_FAILURE(openToTheTrumpPanel());
    // The symbol's resting place has to be read before the tap sets it flying.
    const Vec3 place = trump().trumpSuitImage->worldPosition();
    ASSERT_TRUE(driver->tap(TrumpPanelLayout::buttonName(1)));
    const std::uint64_t named = now();
    EXPECT_EQ(frameWhen([&] { return near(trump().trumpSuitImage->worldPosition(), place); },
                        "the trump symbol in its place"),
              named + kSlideFrames - 1);
    // The symbol lands in frame named + 14 and the first card leaves in the next one.
    const std::uint64_t second = named + kSlideFrames;
    EXPECT_EQ(
        framesOfChanges([this] { return deckCount(); }, kCardsDealtPerRound, "the second deal"),
        dealFrames(second, kCardsDealtPerRound));
    EXPECT_EQ(frameWhen([&] { return playersTurn(); }, "the first lead"),
              second + kCardsDealtPerRound * kDealFlightFrames);
}

TEST_F(TableTimingTest, ADeferredTrumpDealsTwoEachPausesNamesItAndDealsTheRest) {
    ASSERT_NO_FATAL_FAILURE(openToTheTrumpPanel());
    const CardValue first = dealerNow()->deck->showCardValue(0);
    const CardValue second = dealerNow()->deck->showCardValue(1);
    // The test needs two different ranks on top, otherwise the pause it measures would not occur.
    ASSERT_NE(first.rank, second.rank) << "this deck's next two cards decide trump at once";
    ASSERT_TRUE(driver->tap(TrumpPanelLayout::buttonName(5)));
    const std::uint64_t deferred = now();
    EXPECT_EQ(framesOfChanges([this] { return deckCount(); }, 6, "two cards each"),
              dealFrames(deferred + kSlideFrames, 6));
    const std::uint64_t named =
        frameWhen([&] { return table().trumpSuit >= 1 && table().trumpSuit <= 4; }, "trump");
    // 15 frames of slide, 30 for six cards and 45 of pause: trump is named 90 frames after the
    // deferral.
    EXPECT_EQ(named, deferred + kSlideFrames + 6 * kDealFlightFrames + frames(1.5));
    const std::uint64_t rest = named + kSlideFrames + frames(1.5);
    // Six of the second half's 15 cards are out already, which leaves nine.
    EXPECT_EQ(framesOfChanges([this] { return deckCount(); }, 9, "three cards each"),
              dealFrames(rest, 9));
    EXPECT_EQ(frameWhen([&] { return playersTurn(); }, "the first lead"),
              rest + 9 * kDealFlightFrames);
}

}  // namespace
}  // namespace th
