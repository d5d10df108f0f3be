// The first game's tips: each at its step, gone in the second game, back by the settings, and
// a round that plays out the same with them as without.
#include <gtest/gtest.h>

#include <vector>

#include "TrickStepFixture.h"
#include "displays/ScoreHistory.h"
#include "platform/Engine.h"
#include "platform/HitTest.h"
#include "players/CardSwap.h"
#include "players/User.h"
#include "profile/UserProfileManager.h"
#include "screens/game/SwapPanelLayout.h"
#include "screens/game/TableTips.h"
#include "screens/game/TipBubbleLayout.h"
#include "shell/Tips.h"
#include "table/TableLabels.h"

namespace th {
namespace {

using Tip = TableTips::Tip;

// What one round produced, gathered by playOn so that two runs can be compared field by field.
struct RoundRecord {
    std::vector<Move> moves;
    std::vector<int> scores;
    std::uint64_t frames = 0;  // from the trump choice to the score card
    int payout = 0;            // the coins the round's end paid the player
};

// Tests open the table, wait for a step of the round and ask TableTips which tip is up. The tips
// look at the table once a frame, so a check that follows a tap or a change of step often needs
// one more driver->frame() first.
class TableTipsTest : public TrickStepFixture {
  protected:
    TableTips& tips() { return *table().getComponent<TableTips>(); }

    // A new app on the same store and seeds: the next run of the game.
    void restart() {
        // The generators are put back between TearDown and SetUp, so the new app draws the same
        // numbers from the start. The store is left alone, which is how a tips setting reaches the
        // next run. Pointers into the old table must not be used after this.
        TearDown();
        random = SeededRandom{7};
        cosmetic = SeededRandom{11};
        SetUp();
    }

    // The rest of the round after the trump choice, noting every tip that shows.
    RoundRecord playOn(std::vector<Tip>* seen = nullptr) {
        // Steps the round until the table closes, then waits for the score card. It never taps a
        // bubble or waits for one, so a run with tips gets the same input as a run without.
        RoundRecord r;
        const std::uint64_t start = now();
        const int coinsBefore = UserProfileManager::Coins();
        std::size_t tricks = 0;
        for (int limit = 0; limit < 20000 && tableNow() != nullptr; ++limit) {
            step();
            // An ASSERT inside step() only leaves step(), so its failure has to be looked for
            // here. The table may also have closed during the step, and everything below reads it.
            if (HasFatalFailure() || tableNow() == nullptr) {
                break;
            }
            for (std::size_t t = 0; t < TableTips::kTips && seen != nullptr; ++t) {
                const auto tip = static_cast<Tip>(t);
                // A tip stays up for many frames but is noted once, as only a change from the last
                // noted tip counts. Target, Target, Follow gives two entries.
                if (tips().showing(tip) && (seen->empty() || seen->back() != tip)) {
                    seen->push_back(tip);
                }
            }
            const std::vector<Move>& trick = table().lastTrick();
            const std::size_t swept = static_cast<std::size_t>(
                table().pileCount(1) + table().pileCount(2) + table().pileCount(3));
            // The piles' total grows by one when a trick is swept, and lastTrick() still holds
            // that trick's three cards. Remembering the total adds each trick once, so ten tricks
            // give 30 moves.
            if (swept > tricks && trick.size() == 3) {
                tricks = swept;
                r.moves.insert(r.moves.end(), trick.begin(), trick.end());
            }
        }
        frameWhen([&] { return engine->screens().currentName() == "Scorecard"; }, "the score card");
        r.frames = now() - start;
        for (int seat = 1; seat <= 3; ++seat) {
            // Rounds are indexed from 0, so the one just finished is finishedRounds() - 1. It is
            // read only once the score card is open.
            r.scores.push_back(ScoreHistory::scoreOf(seat, ScoreHistory::finishedRounds() - 1));
        }
        // A difference, so coins carried over from an earlier run don't matter.
        r.payout = UserProfileManager::Coins() - coinsBefore;
        return r;
    }
};

TEST_F(TableTipsTest, AFirstGameShowsTheTargetTrumpAndFollowingTipsAsTheirStepsCome) {
    nextTargets({2, 3, 5});
    openTable();
    ASSERT_TRUE(runUntil([&] { return tips().anyShowing(); }, 20.0, "the first tip"));
    EXPECT_TRUE(tips().showing(Tip::Target));
    EXPECT_NE(label("Pot Text"), "$ 0") << "the stakes are in when the target tip comes";
    // The player sits in seat 3 and so has the third target, 5.
    EXPECT_NE(label(TipBubbleLayout::kTextName).find("Your target: 5 tricks"), std::string::npos)
        << label(TipBubbleLayout::kTextName);

    ASSERT_TRUE(runUntil([&] { return table().getComponent<TrumpSelection>()->panelShown(); }, 20.0,
                         "the trump panel"));
    driver->frame();  // the tips look at the table once a frame
    EXPECT_TRUE(tips().showing(Tip::NameTrump)) << "the trump tip takes the target tip's place";
    // The panel's title and the five cards to choose from stay in view beside the bubble.
    const GameObject* bubble = driver->object(TipBubbleLayout::kBubbleName);
    ASSERT_NE(bubble, nullptr);
    std::vector<const GameObject*> inView{driver->object("TrumpTitle")};
    for (const GameObject* card : userNow()->cardObjects) {
        if (card != nullptr && card->activeInHierarchy()) {
            inView.push_back(card);
        }
    }
    // The title and five cards make six. Without this check the loop below could pass on an almost
    // empty list.
    ASSERT_GE(inView.size(), 6U);
    for (const GameObject* object : inView) {
        ASSERT_NE(object, nullptr);
        // Only the centre of each object is tested; the bubble may still touch an edge.
        EXPECT_FALSE(HitTest::contains(*bubble, HitTest::centreOf(*object)))
            << "the bubble covers " << object->name();
    }
    // Every choice of the panel can still be tapped with the bubble up.
    ASSERT_TRUE(driver->tap(TrumpPanelLayout::buttonName(3)));
    EXPECT_FALSE(tips().showing(Tip::NameTrump)) << "the tip goes with its step";

    bool followed = false;
    for (int limit = 0; limit < 20000 && !followed && tableNow() != nullptr; ++limit) {
        // step() would play a card in the very frame the turn begins, before the tips had looked
        // at the table, and the Follow tip would never be seen.
        if (playersTurn()) {
            driver->frame();  // a person looks before tapping
        }
        if (tips().showing(Tip::Follow)) {
            followed = true;
            // The trick's first card sets the suit to follow, and the bubble has to name that
            // suit.
            const int led = table().currentTrick.front().cardValue.suit;
            EXPECT_TRUE(playersTurn());
            EXPECT_NE(label(TipBubbleLayout::kTextName).find(TableLabels::trumpName(led)),
                      std::string::npos);
            ASSERT_TRUE(driver->tap(TipBubbleLayout::kBubbleName));
            EXPECT_FALSE(tips().anyShowing()) << "a tap on the bubble dismisses it";
            EXPECT_TRUE(playersTurn()) << "the dismissing tap played no card";
        }
        step();
    }
    EXPECT_TRUE(followed) << "no trick made the player follow the led suit";
}

TEST_F(TableTipsTest, TheBubbleSaysHowToCloseItInsideItTapToATouchAndClickToAMouse) {
    nextTargets({2, 3, 5});
    openTable();
    ASSERT_TRUE(runUntil([&] { return tips().anyShowing(); }, 20.0, "the first tip"));
    // Looks the objects up and reads their bounds on each call, because the second call checks
    // another tip with another text.
    const auto expectInside = [&] {
        const Rect bubble = driver->object(TipBubbleLayout::kBubbleName)->worldBounds();
        const Rect hint = driver->object("TipHint")->worldBounds();
        constexpr float kFrame = 14.0F;  // the plate's drawn border
        // The hint must keep 14 units from every side: with the bubble's left edge at 100, the
        // hint may not start before 114. Y grows upwards, so top is the larger value.
        EXPECT_GE(hint.left, bubble.left + kFrame);
        EXPECT_LE(hint.right, bubble.right - kFrame);
        EXPECT_GE(hint.bottom, bubble.bottom + kFrame);
        EXPECT_LE(hint.top, bubble.top - kFrame);
    };
    EXPECT_EQ(label("TipHint"), "Tap to close") << "nothing has hovered yet: a touch screen";
    expectInside();
    // A pointer moving without a press is a mouse; the next tip says so.
    ASSERT_TRUE(driver->hover("Pot Text"));
    // The hover comes while the first tip's step is on, and the changed wording is checked on the
    // tip that follows it.
    ASSERT_TRUE(runUntil([&] { return tips().showing(Tip::NameTrump); }, 30.0, "the trump tip"));
    EXPECT_EQ(label("TipHint"), "Click to close");
    expectInside();
}

TEST_F(TableTipsTest, AHintAskedForTakesTheTipsPlaceUntilItGoes) {
    nextTargets({2, 3, 5});
    openTable();
    ASSERT_TRUE(runUntil([&] { return table().getComponent<TrumpSelection>()->panelShown(); }, 20.0,
                         "the trump panel"));
    driver->frame();
    ASSERT_TRUE(tips().showing(Tip::NameTrump));
    // Both pointers are fetched while the tip is up and used again after the tap, where the bubble
    // is expected to be hidden, not gone.
    const GameObject* bubble = driver->object(TipBubbleLayout::kBubbleName);
    const GameObject* plate = driver->object("HintPlate");
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(plate, nullptr);

    ASSERT_TRUE(driver->tap("HintButton"));
    driver->frame();
    EXPECT_TRUE(plate->activeInHierarchy()) << "the hint's estimate shows";
    EXPECT_FALSE(bubble->activeInHierarchy()) << "the bubble would cover the estimate";
    EXPECT_FALSE(tips().anyShowing());

    // The tip was seen: naming trump ends the hint and brings back no trump tip.
    ASSERT_TRUE(driver->tap(TrumpPanelLayout::buttonName(3)));
    // Gives the tips a look at the table after the hint has ended; without it the check below
    // could pass before a tip had the chance to return.
    driver->frame();
    EXPECT_FALSE(tips().showing(Tip::NameTrump));
}

TEST_F(TableTipsTest, TheExchangeTipComesWhileThePlayerPullsAndCoversNoCardOfIt) {
    // This round leaves seat 3, the player, at 2 and the other seats at -1, which brings on an
    // exchange where the player pulls.
    recordRound({2, 3, 5}, {-1, -1, 2});
    nextTargets({2, 3, 5});
    openTable();
    ASSERT_TRUE(runUntil([&] { return table().getComponent<TrumpSelection>()->panelShown(); }, 20.0,
                         "the trump panel"));
    ASSERT_TRUE(driver->tap(TrumpPanelLayout::buttonName(1)));
    ASSERT_TRUE(runUntil([&] { return tips().showing(Tip::Exchange); }, 20.0, "the exchange tip"));
    ASSERT_TRUE(runUntil([&] { return swapNow()->canSelect; }, 20.0, "a card to pull"));
    for (int k = 0; k < CardSwap::kSlots; ++k) {
        const GameObject* slot = driver->object(SwapPanelLayout::slotName(k));
        ASSERT_NE(slot, nullptr);
        // Inactive and empty slots offer no card to pull, so they are skipped.
        if (slot->activeInHierarchy() && !swapNow()->slotValue(k).isNone()) {
            Vec2 at = HitTest::centreOf(*slot);
            // Asks what a tap on the slot's centre would reach in the whole scene. A bubble lying
            // over it would be returned instead of the slot.
            EXPECT_EQ(HitTest::at(engine->scene(), at).object, slot)
                << "the bubble covers slot " << k;
        }
    }
}

TEST_F(TableTipsTest, TipsEndWithTheFirstGameAndTheSettingsSwitchTurnsThemOnAgain) {
    // The last round of a first game.
    GameData::Round = 3;
    recordRound({2, 3, 5}, {0, 0, 0});
    recordRound({5, 2, 3}, {0, 0, 0});
    // Despite its name, this only runs the opening up to the trump choice; with Round at 3 and two
    // rounds recorded, it opens the third.
    openFirstRound();
    ASSERT_TRUE(tips().active());
    // The record is dropped. The call is here to reach the score card, as the setting is checked
    // after the game's end.
    playOn();
    EXPECT_EQ(store.getInt(Tips::KEY), Tips::kOff);
    EXPECT_FALSE(Tips::on(store));

    // The second game: no tip at any step.
    restart();
    openFirstRound();
    EXPECT_FALSE(tips().active());
    std::vector<Tip> seen;
    playOn(&seen);
    // playOn starts after the trump choice, so the list can't show a tip from the opening; the
    // active() check above covers that part.
    EXPECT_TRUE(seen.empty()) << seen.size() << " tips in the second game";

    // On again from the menu's settings panel.
    restart();
    ASSERT_TRUE(engine->openFirstScreen("Menu"));
    driver->advance(1.0);
    ASSERT_TRUE(driver->tap("SettingsButton"));
    driver->advance(1.0);
    ASSERT_TRUE(driver->tap("TipsToggle"));
    EXPECT_EQ(store.getInt(Tips::KEY), Tips::kOn);
    restart();
    openFirstRound();
    EXPECT_TRUE(tips().active());
    // The EXPECT on the second game doesn't stop the test, so tips left over from a failure there
    // could satisfy the check below.
    seen.clear();
    playOn(&seen);
    EXPECT_FALSE(seen.empty());
    EXPECT_TRUE(Tips::on(store)) << "tips the player chose stay on after the game";
}

TEST_F(TableTipsTest, TheSameSeedPlaysTheSameRoundWithTipsAsWithout) {
    openFirstRound();
    ASSERT_TRUE(tips().active());
    std::vector<Tip> seen;
    const RoundRecord with = playOn(&seen);
    // If no tip had shown, the two runs would be alike for the wrong reason.
    ASSERT_FALSE(seen.empty());
    ASSERT_EQ(with.moves.size(), 30U) << "ten tricks of three cards";

    restart();
    // Set after the restart and before the table opens, so the whole second run is without tips.
    Tips::choose(store, false);
    openFirstRound();
    ASSERT_FALSE(tips().active());
    const RoundRecord without = playOn();
    EXPECT_EQ(with.moves, without.moves);
    EXPECT_EQ(with.scores, without.scores);
    EXPECT_EQ(with.payout, without.payout);
    // Both counts start after the trump choice, so the opening's length is not compared.
    EXPECT_EQ(with.frames, without.frames) << "the tips cost the round no time";
}

}  // namespace
}  // namespace th
