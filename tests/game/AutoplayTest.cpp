// Unattended rounds: the seat plays itself, the score card leads on, the store keeps pace.
#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"
#include "app/AutoplaySession.h"
#include "app/ScoreCardAutoNext.h"
#include "displays/ScoreHistory.h"
#include "platform/Label.h"
#include "platform/ScriptedWebClient.h"
#include "players/AutoPlayer.h"
#include "players/RandomPlayerManager.h"
#include "profile/UserProfileManager.h"
#include "screens/game/OpponentSeatLayout.h"
#include "shell/HouseAdClient.h"
#include "shell/HouseAdViews.h"
#include "table/GameData.h"

namespace th {
namespace {

// Plays rounds with nobody at the seat and holds what the game stored against figures worked out
// here. AutoplaySession::run or the driver's waits carry play to the score card, ScoreHistory then
// gives the round's scores, and payFor turns those into the coins and wins expected. Further tests
// skip still frames, let the score card move on by itself, lay an advert over it, run short of
// coins, leave a table early and vary the length of a game. The switches are static, so each test
// sets those it needs before the play they affect.
struct Totals {
    // The coins a player with an empty store starts with; the first stake comes off this.
    int coins = 10000;
    int wins = 0;
    int coinsWon = 0;
};

// What the player is paid for a round with these scores (seats 1, 2, 3).
void payFor(Totals& totals, int s1, int s2, int s3, int stake) {
    // With a stake of 500, a win pays 1500 and leaves 1000 more than before. No single winner, or
    // a score of the player's own that is not negative, returns the 500; otherwise it is lost. The
    // stake goes off first, so coinsWon adds up whole payouts, returned stakes included, and not
    // the profit.
    totals.coins -= stake;
    const int winner = GameData::roundWinner({s1, s2, s3});
    int paid = 0;
    if (winner == 3) {
        paid = 3 * stake;
        ++totals.wins;
    } else if (winner == 0 || s3 >= 0) {
        paid = stake;
    }
    totals.coins += paid;
    totals.coinsWon += paid;
}

// Direct children only, in their order, so the last one is the newest round's row. Inactive
// children are left out and do not upset the count.
std::vector<const GameObject*> activeChildren(const GameObject& parent) {
    std::vector<const GameObject*> rows;
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        if (parent.child(i).activeSelf()) {
            rows.push_back(&parent.child(i));
        }
    }
    return rows;
}

// A seat's score card cell: target, tricks taken and the balance, red below 0, else green.
std::string cellOf(int target, int balance) {
    // The balance is tricks taken less the target, so the tricks are target plus balance: a target
    // of 3 and a balance of -1 give 3, 2 and a red -1.
    return std::to_string(target) + "\t" + std::to_string(target + balance) + "\t" +
           (balance < 0 ? "<#ff0000>" : "<#00ff00>") + std::to_string(balance) + "</color>";
}

class AutoplayTest : public TableFixture {};

TEST_F(AutoplayTest, FourRoundsAgreeWithTheStoreAndStartANewGameAfterThree) {
    AutoPlayer::enabled = true;
    openTable();
    driver->frame();
    // Kept from the first table, to check that the same opponents stay for all four rounds, even
    // into the new game.
    const std::string seatOne = label(OpponentSeatLayout::partName(1, "Name"));
    const std::string seatTwo = label(OpponentSeatLayout::partName(2, "Name"));
    EXPECT_FALSE(seatOne.empty());
    EXPECT_EQ(seatOne, RandomPlayerManager::pOneName);

    Totals expected;
    for (int round = 1; round <= 4; ++round) {
        if (round > 1) {
            // The run before this ended on the score card, which is where this button is.
            ASSERT_TRUE(driver->tap(AutoplaySession::kNextRoundButton));
            ASSERT_TRUE(runUntil([&] { return engine->screens().currentName() == "Game"; }, 2.0,
                                 "the next table"));
            driver->advance(0.6);
            // The counter starts again after three: round 4 gives (4 - 1) % 3 + 1, so "Round 1/3".
            EXPECT_EQ(label("Round Text"), "Round " + std::to_string((round - 1) % 3 + 1) + "/3");
            EXPECT_EQ(label(OpponentSeatLayout::partName(1, "Name")), seatOne);
            EXPECT_EQ(label(OpponentSeatLayout::partName(2, "Name")), seatTwo);
        }
        const AutoplayReport report = AutoplaySession::run(*driver, 1);
        ASSERT_FALSE(report.failed) << report.stopped;
        // The index of the round just finished within its game. After round 2 it is 1; after round
        // 4 it is 0 again, because the new game began with an empty history.
        const int k = ScoreHistory::finishedRounds() - 1;
        EXPECT_EQ(k, (round - 1) % 3) << "the fourth round opens a new game";
        payFor(expected, ScoreHistory::scoreOf(1, k), ScoreHistory::scoreOf(2, k),
               ScoreHistory::scoreOf(3, k), GameData::BetChips);
        driver->frame();
        const GameObject* rows = driver->object("Rows");
        ASSERT_NE(rows, nullptr);
        const auto shown = activeChildren(*rows);
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(k + 1)) << "a row per round of the game";
        std::vector<Label*> cells;
        shown.back()->getComponentsInChildren(cells);
        ASSERT_GE(cells.size(), 4U);
        EXPECT_EQ(cells[0]->text(), std::to_string(k + 1));
        // The columns do not follow the seat numbers: the round comes first, then the player, who
        // is seat 3, then seat 1.
        EXPECT_EQ(cells[1]->text(), cellOf(ScoreHistory::trickThree[static_cast<std::size_t>(k)],
                                           ScoreHistory::scoreOf(3, k)));
        EXPECT_EQ(cells[2]->text(), cellOf(ScoreHistory::trickOne[static_cast<std::size_t>(k)],
                                           ScoreHistory::scoreOf(1, k)));
        EXPECT_EQ(label("Player Name"), "Guest");
        EXPECT_EQ(label("Bot One Name"), seatOne);
    }

    // The stored totals run on across games, so all four rounds count here although the history
    // holds only one.
    EXPECT_EQ(store.getInt("match"), 4);
    EXPECT_EQ(store.getInt("coins"), expected.coins);
    EXPECT_EQ(store.getInt("win"), expected.wins);
    EXPECT_EQ(store.getInt("winCoin"), expected.coinsWon);
}

// Each round's scores (seats 1, 2, 3) and the coins after it.
using RoundsPlayed = std::vector<std::array<int, 4>>;

// Plays the same rounds twice from the same start, frame by frame and paced, and records enough of
// each round to compare the two.
class PacedAutoplayTest : public AutoplayTest {
  protected:
    // A fresh app with the same seeds and an empty store.
    void restart() {
        // The old app is taken down before its store and random sources are replaced, and the new
        // one starts only after that. The seeds must match those of the first run, or the second
        // would play different rounds.
        TearDown();
        store = MemorySettingsStore{};
        random = SeededRandom{7};
        cosmetic = SeededRandom{11};
        SetUp();
    }

    // Gives one entry per finished round. A screen that is not reached in time adds a failure and
    // ends the play, so the list can be shorter than asked.
    RoundsPlayed play(int rounds, bool paced) {
        AutoPlayer::enabled = true;
        openTable();
        RoundsPlayed played;
        const auto reach = [&](const char* screen) {
            const auto there = [&] { return engine->screens().currentName() == screen; };
            // Both ways wait for the same screen under the same limit; only the stepping of frames
            // differs.
            return paced ? driver->runUntilPaced(there, 600.0) : driver->runUntil(there, 600.0);
        };
        for (int round = 0; round < rounds; ++round) {
            // The first table is already open, so only later rounds tap the button, and the wait
            // for the table starts only if the tap worked.
            if (round > 0 && (!driver->tap(AutoplaySession::kNextRoundButton) || !reach("Game"))) {
                ADD_FAILURE() << "round " << round + 1 << " did not open";
                break;
            }
            if (!reach("Scorecard")) {
                ADD_FAILURE() << "round " << round + 1 << " did not end";
                break;
            }
            const int k = ScoreHistory::finishedRounds() - 1;
            // The coins are kept beside the scores, so a difference in the payout shows even where
            // the scores agree.
            played.push_back({ScoreHistory::scoreOf(1, k), ScoreHistory::scoreOf(2, k),
                              ScoreHistory::scoreOf(3, k), UserProfileManager::Coins()});
        }
        return played;
    }
};

// Unattended play skips the still frames between timed events; the rounds must not notice.
TEST_F(PacedAutoplayTest, SkippingStillFramesPlaysTheSameRoundsAsEveryFrame) {
    constexpr int kRounds = 5;
    const RoundsPlayed everyFrame = play(kRounds, false);
    restart();
    const RoundsPlayed paced = play(kRounds, true);
    // Checked first because two runs that broke off at the same round would compare equal, and
    // because front() below needs an entry.
    ASSERT_EQ(everyFrame.size(), static_cast<std::size_t>(kRounds));
    EXPECT_EQ(paced, everyFrame);
    // The seeds make different rounds; rounds that all came out alike would prove nothing.
    EXPECT_NE(std::count(everyFrame.begin(), everyFrame.end(), everyFrame.front()), kRounds);
}

TEST_F(AutoplayTest, InTheWindowTheScoreCardGoesOnByItself) {
    AutoPlayer::enabled = true;
    ScoreCardAutoNext::enabled = true;
    openTable();
    ASSERT_FALSE(AutoplaySession::run(*driver, 1).failed);
    // Together with the wait below this sets a window: the card must still stand after 2.5 seconds
    // and be gone by about 3.5.
    driver->advance(2.5);
    EXPECT_EQ(engine->screens().currentName(), "Scorecard") << "the card stays up a while";
    ASSERT_TRUE(
        runUntil([&] { return engine->screens().currentName() == "Game"; }, 1.0, "the next table"));
}

// In the window the house adverts are on: the round's interstitial is shown over the score card.
class AdvertAutoplayTest : public AutoplayTest {
  protected:
    // The base comes first because the advert client is built on its engine.
    void SetUp() override {
        AutoplayTest::SetUp();
        adverts = std::make_unique<HouseAdClient>(*engine, "http://127.0.0.1:9/feed.json");
        engine->services().setWeb(web);
        engine->services().setAds(*adverts);
        AutoPlayer::enabled = true;
    }
    // Undone in reverse: the services let go of the client, then it is destroyed, and only then
    // does the base take down what it was built on.
    void TearDown() override {
        engine->services().resetAds();
        adverts.reset();
        AutoplayTest::TearDown();
    }
    // A screen with another load pending is about to be replaced, so it does not count as reached.
    [[nodiscard]] bool onScreen(const char* name) const {
        return engine->screens().currentName() == name && !engine->screens().loadPending();
    }
    // Plays rounds until a score card stands with the round's advert over it.
    bool reachAdvertOverScoreCard() {
        openTable();
        // Not every score card need have an advert, so up to four rounds are tried. A card without
        // one must lead on by itself, so the caller has to switch on ScoreCardAutoNext; otherwise
        // the wait for the next table runs out.
        for (int round = 1; round <= 4; ++round) {
            if (!runUntil([&] { return onScreen("Scorecard"); }, 600.0, "the score card")) {
                return false;
            }
            if (HouseAdViews::fullScreenShown(*engine)) {
                return true;
            }
            if (!runUntil([&] { return onScreen("Game"); }, 10.0, "the next table")) {
                return false;
            }
        }
        return false;
    }

    ScriptedWebClient web;  // the feed does not answer: the adverts are drawn
    std::unique_ptr<HouseAdClient> adverts;
};

TEST_F(AdvertAutoplayTest, InTheWindowTheRoundsAdvertIsClosedAndTheGameGoesOn) {
    ScoreCardAutoNext::enabled = true;
    ASSERT_TRUE(reachAdvertOverScoreCard());
    // The limit is well above the 3.5 seconds allowed to a card without an advert, as the advert
    // has to be closed first.
    EXPECT_TRUE(runUntil([&] { return onScreen("Game"); }, 20.0, "the next table"));
    EXPECT_FALSE(HouseAdViews::fullScreenShown(*engine)) << "the advert was closed";
}

// This test does not switch on ScoreCardAutoNext: run itself has to get past the adverts and on to
// the next table.
TEST_F(AdvertAutoplayTest, HeadlessRoundsCloseTheRoundsAdvertAndGoOn) {
    openTable();
    const AutoplayReport report = AutoplaySession::run(*driver, 4);
    EXPECT_FALSE(report.failed) << report.stopped;
    EXPECT_EQ(report.rounds, 4);
}

TEST_F(AutoplayTest, StopsWhenTheCoinsNoLongerCoverTheStake) {
    AutoPlayer::enabled = true;
    openTable();
    ASSERT_FALSE(AutoplaySession::run(*driver, 1).failed);
    // One coin less than the stake of 500. With an argument Coins sets the amount; without one it
    // reads it.
    UserProfileManager::Coins(499);

    const AutoplayReport report = AutoplaySession::run(*driver, 5);
    EXPECT_FALSE(report.failed);
    EXPECT_EQ(report.rounds, 1) << "the score card it stands on counts as the first";
    EXPECT_EQ(report.stopped, "stopped after 1 rounds: 499 coins do not cover the stake of 500");
    EXPECT_EQ(engine->screens().currentName(), "Scorecard");
    // Only the figures this set-up fixes are written out. The others depend on how the round went,
    // so they come from the report, and for them just the wording and order are tested.
    EXPECT_EQ(AutoplaySession::summary(report),
              "rounds 1, coins 499, matches 1, wins " + std::to_string(report.wins) +
                  ", coins won " + std::to_string(report.coinsWon) + ", rounds won " +
                  std::to_string(report.roundsWon) + ", second places " +
                  std::to_string(report.secondPlaces) + ", targets made " +
                  std::to_string(report.targetsMade));
    // The round on the score card is the one the first run played and won or not.
    EXPECT_EQ(report.roundsWon, report.wins);
    // A single round cannot be both won and a second place, so the sum is 0 or 1.
    EXPECT_LE(report.roundsWon + report.secondPlaces, 1);
}

TEST_F(AutoplayTest, ATableLeftAfterTheLastTrickLeavesNoCountsBehind) {
    // The targets add up to ten, as do the tricks set below.
    nextTargets({2, 3, 5});
    openTable();
    driver->advance(0.6);
    // Stopped so that nothing still running on the table can settle the round before the screen
    // changes.
    table().stopAllSequences();
    GameData::tricksTaken = {3, 3, 4};  // ten tricks counted, the round not yet settled
    engine->loadScreen("Scorecard");
    driver->frame();
    EXPECT_EQ(GameData::tricksTaken, (std::array<int, 3>{0, 0, 0}));
    // The round was never settled, so it must not appear in the history either.
    EXPECT_EQ(ScoreHistory::finishedRounds(), 0);
}

// A game of 3, 6 or 9 rounds: the counter runs up to the last round, and the table after it
// opens a new game at round 1 with an empty history.
class GameLengthTest : public TableFixture, public ::testing::WithParamInterface<int> {};

// Plays one full game and then opens one table more. For a length of 3 the counter shows 1, 2, 3
// and 1 again, while the history holds 0, 1, 2 and 0 rounds.
TEST_P(GameLengthTest, EndsBackAtRoundOneWithAnEmptyHistory) {
    const int rounds = GetParam();
    const std::string ofRounds = "/" + std::to_string(rounds);
    // Set before the table opens, so that the first counter already shows this length.
    GameData::Round = rounds;
    AutoPlayer::enabled = true;
    openTable();
    for (int round = 1; round <= rounds + 1; ++round) {
        if (round > 1) {
            ASSERT_TRUE(driver->tap(AutoplaySession::kNextRoundButton));
            ASSERT_TRUE(runUntil([&] { return engine->screens().currentName() == "Game"; }, 2.0,
                                 "the next table"));
        }
        driver->advance(0.6);
        const int shown = round <= rounds ? round : 1;
        EXPECT_EQ(label("Round Text"), "Round " + std::to_string(shown) + ofRounds);
        EXPECT_EQ(ScoreHistory::finishedRounds(), shown - 1);
        // The extra table is only looked at, not played; it is there to show the counter and the
        // history starting over.
        if (round <= rounds) {
            const AutoplayReport report = AutoplaySession::run(*driver, 1);
            ASSERT_FALSE(report.failed) << report.stopped;
            EXPECT_EQ(ScoreHistory::finishedRounds(), round);
        }
    }
}

// Three is the length the tests above see without setting it; 6 and 9 show that the counter and
// the reset follow the setting.
INSTANTIATE_TEST_SUITE_P(Lengths, GameLengthTest, ::testing::Values(3, 6, 9));

}  // namespace
}  // namespace th
