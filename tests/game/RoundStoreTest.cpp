// What a round writes to the store: one commit per stake and per round's end, a ledger row for
// each coin movement, nothing at all when a write fails, the notice, and unattended runs that
// stop with the reason.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "app/AutoplaySession.h"
#include "platform/Label.h"
#include "players/AutoPlayer.h"
#include "profile/StoredValues.h"
#include "profile/UserProfileManager.h"
#include "shell/StoreFailureNotice.h"
#include "shell/Toast.h"
#include "table/GameData.h"

namespace th {
namespace {

class RoundStoreTest : public TableFixture {
  protected:
    // The texts of the standing notices of failed writes.
    [[nodiscard]] std::vector<std::string> notices() const {
        std::vector<std::string> texts;
        engine->scene().forEach(
            [&texts](GameObject& o) {
                if (o.name() == StoreFailureNotice::kBannerName) {
                    texts.push_back(o.getComponentInChildren<Label>(true)->text());
                }
            },
            true);
        return texts;
    }
    // A table stopped before anything is dealt; the round is then ended by hand as a win.
    void openQuietTable() {
        nextTargets({2, 3, 5});
        openTable();
        driver->frame();
        table().stopAllSequences();
        GameData::tricksRequired = {2, 3, 5};
        GameData::tricksTaken = {1, 2, 7};
        GameData::BetChips = 500;
    }
};

TEST_F(RoundStoreTest, ARoundsEndIsOneCommitWithItsPayoutInTheLedger) {
    openQuietTable();
    const long before = store.commitCount();
    const std::size_t rows = store.ledger(1000).size();

    table().endGame();

    EXPECT_EQ(store.commitCount(), before + 1) << "matches, wins, coins, coins won, streaks";
    const auto ledger = store.ledger(1000);
    ASSERT_EQ(ledger.size(), rows + 1);
    EXPECT_EQ(ledger.back().reason, "payout");
    EXPECT_EQ(ledger.back().amount, 1500);
    EXPECT_EQ(ledger.back().balance, store.getInt("coins"));
    EXPECT_EQ(store.getInt("match"), 1);
    EXPECT_EQ(store.getInt("D3round"), 1);
}

TEST_F(RoundStoreTest, TheStakeIsOneCommitWithItsLedgerRow) {
    openTable();
    const long before = store.commitCount();
    ASSERT_TRUE(
        runUntil([&] { return store.ledger(1).back().reason == "stake"; }, 10.0, "the stake"));
    EXPECT_EQ(store.commitCount(), before + 1);
    EXPECT_EQ(store.ledger(1).back().amount, -GameData::BetChips);
    EXPECT_EQ(store.ledger(1).back().balance, store.getInt("coins"));
}

// Counters edited to the top of int neither overflow nor wrap at the round's end.
TEST_F(RoundStoreTest, CountersAtTheTopOfIntStayThere) {
    store.setInt("isFirstGameLaunch", 1);
    for (const char* key : {"match", "win", "winCoin", "coins", "3roundOff", "D3round"}) {
        store.setInt(key, INT_MAX);
    }
    openQuietTable();
    table().endGame();
    EXPECT_EQ(store.getInt("match"), StoredValues::kMaxCount);
    EXPECT_EQ(store.getInt("win"), StoredValues::kMaxCount);
    EXPECT_EQ(store.getInt("winCoin"), INT_MAX);
    EXPECT_EQ(store.getInt("coins"), INT_MAX);
    EXPECT_EQ(store.getInt("3roundOff"), INT_MAX);
    EXPECT_EQ(store.getInt("D3round"), INT_MAX);
}

// A write that fails half-way through the round's end leaves none of the round saved. The
// player is told by one notice that stands, over the table and the score card, for as long as
// writes fail, names the latest kind of failure, and goes once a write lands again.
TEST_F(RoundStoreTest, AFailedWriteSavesNothingOfTheRoundAndTheNoticeStandsTillAWriteLands) {
    openQuietTable();
    const int coins = store.getInt("coins");
    const std::size_t rows = store.ledger(1000).size();
    store.failWrites(StoreFailure::DiskFull, 2);

    table().endGame();
    driver->frame();
    table().endGame();
    driver->frame();

    EXPECT_EQ(store.getInt("coins"), coins);
    EXPECT_EQ(store.getInt("match"), 0);
    EXPECT_EQ(store.getInt("winCoin"), 0);
    EXPECT_FALSE(store.hasKey("D3round"));
    EXPECT_EQ(store.ledger(1000).size(), rows);
    EXPECT_EQ(notices(), std::vector<std::string>{"Progress cannot be saved: disk full"});
    store.failWrites(StoreFailure::ReadOnly);
    table().endGame();
    driver->frame();
    EXPECT_EQ(notices(), std::vector<std::string>{"Progress cannot be saved: read-only"})
        << "one notice, naming the latest failure";

    ASSERT_EQ(engine->screens().currentName(), "Game");

    // Long after a toast would have gone, on the score card the round's end opened, it is
    // still up.
    driver->advance(10.0);
    ASSERT_EQ(engine->screens().currentName(), "Scorecard");
    EXPECT_EQ(notices().size(), 1U) << "on the score card";

    // The next round's stake is saved: the notice goes, and a new failure brings it back.
    store.failWrites(StoreFailure::None);
    ASSERT_TRUE(driver->tap(AutoplaySession::kNextRoundButton));
    ASSERT_TRUE(
        runUntil([&] { return store.ledger(1).back().reason == "stake"; }, 30.0, "the next stake"));
    driver->frame();
    EXPECT_TRUE(notices().empty()) << "gone once a write lands";
    store.failWrites(StoreFailure::IoError);
    store.setInt("SevensAreHigh", 1);
    driver->frame();
    EXPECT_EQ(notices(), std::vector<std::string>{"Progress cannot be saved: I/O error"});
}

TEST_F(RoundStoreTest, AnUnattendedRunStopsWithTheReasonWhenProgressCannotBeSaved) {
    AutoPlayer::enabled = true;
    openTable();
    store.failWrites(StoreFailure::IoError, 3);
    const AutoplayReport report = AutoplaySession::run(*driver, 50);
    EXPECT_TRUE(report.failed);
    EXPECT_EQ(report.stopped.rfind("progress cannot be saved: I/O error (write ", 0), 0U)
        << report.stopped;
    EXPECT_LT(report.rounds, 50);
}

// From the menu, a profile the table cannot take says so instead of waiting for a score card.
TEST_F(RoundStoreTest, AnUnattendedRunFromTheMenuTellsWhyNoRoundStarts) {
    store.setInt("isFirstGameLaunch", 1);
    store.setInt("coins", -40);
    AutoPlayer::enabled = true;
    ASSERT_TRUE(engine->openFirstScreen("Menu"));
    driver->frame();
    ASSERT_TRUE(driver->tap("Play"));
    const AutoplayReport report = AutoplaySession::run(*driver, 3);
    EXPECT_TRUE(report.failed);
    EXPECT_EQ(report.stopped,
              "round 1 could not start: the menu asks for more than 1000 coins and the player "
              "has 0");
}

TEST_F(RoundStoreTest, AnUnattendedRunOnCoinsStoredAsTextPlaysOnThem) {
    store.setInt("isFirstGameLaunch", 1);
    store.setString("coins", "25000");
    AutoPlayer::enabled = true;
    ASSERT_TRUE(engine->openFirstScreen("Menu"));
    driver->frame();
    ASSERT_TRUE(driver->tap("Play"));
    const AutoplayReport report = AutoplaySession::run(*driver, 1);
    EXPECT_FALSE(report.failed) << report.stopped;
    EXPECT_EQ(report.rounds, 1);
    EXPECT_GE(report.coins, 25000 - GameData::BetChips);
    EXPECT_EQ(store.getString("coins.broken"), "25000");
}

}  // namespace
}  // namespace th
