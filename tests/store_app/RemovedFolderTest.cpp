// The data folder removed while a round is played: the next write finds the store's file gone,
// writes everything into a new one at the same place and tells the player, so the next start
// has the coins, the ledger, the settings and the round in play.
#include <gtest/gtest.h>

#include <filesystem>

#include "StoreAppFixture.h"
#include "app/AutoplaySession.h"
#include "common/SceneCounts.h"
#include "players/AutoPlayer.h"
#include "profile/UserProfileManager.h"
#include "shell/StoreFailureNotice.h"
#include "shell/Tips.h"
#include "table/SavedRound.h"

namespace th::test {
namespace {

class RemovedFolderTest : public StoreAppFixture {
  protected:
    [[nodiscard]] int cardsInStore() {
        const std::optional<SavedRound> r =
            SavedRound::fromText(store->getString(SavedRound::kKey));
        return r ? 3 * static_cast<int>(r->history.tricks.size()) +
                       static_cast<int>(r->trick.size())
                 : -1;
    }
};

TEST_F(RemovedFolderTest, TheWholeStoreIsWrittenAgainAtTheNextWriteAndThePlayerIsTold) {
    start();
    openMenu();
    Tips::choose(*store, false);
    store->setInt("SevensAreHigh", 1);
    AutoPlayer::enabled = true;
    ASSERT_TRUE(driver->tap("Play"));
    ASSERT_TRUE(driver->runUntil([&] { return cardsInStore() >= 4; }, 120.0));
    const int coins = UserProfileManager::Coins();
    ASSERT_LT(coins, 10000) << "the stake is taken";
    const std::vector<LedgerEntry> ledger = store->ledger(100);

    std::filesystem::remove_all(data);
    const int cards = cardsInStore();
    ASSERT_TRUE(driver->runUntil([&] { return cardsInStore() > cards; }, 30.0));
    EXPECT_TRUE(std::filesystem::exists(storeFile())) << "made again at the next card";
    EXPECT_EQ(SceneCounts::labelsShowing(*engine, SqliteSettingsStore::kRemadeNotice), 1);
    const int cardsKept = cardsInStore();
    stop();

    // The next start: the same profile, not a new one, and the round is offered.
    EXPECT_EQ(query("SELECT value FROM settings WHERE key = 'coins'"), std::to_string(coins));
    EXPECT_EQ(query("SELECT count(*) FROM ledger"), std::to_string(ledger.size()));
    EXPECT_EQ(query("SELECT value FROM settings WHERE key = 'SevensAreHigh'"), "1");
    start();
    openMenu();
    EXPECT_EQ(text("BadgeCoins"), std::to_string(coins));
    EXPECT_EQ(store->ledger(100), ledger);
    EXPECT_EQ(cardsInStore(), cardsKept);
    ASSERT_TRUE(driver->isActive("ResumeOffer").value_or(false));
    AutoPlayer::enabled = true;
    ASSERT_TRUE(driver->tap("ResumeRound"));
    EXPECT_TRUE(driver->runUntil([&] { return engine->screens().currentName() == "Scorecard"; },
                                 AutoplaySession::kRoundLimitSeconds));
}

// Where the folder cannot be made again (a file now stands in its place), writes are refused
// and the notice stands; once it can, the next write makes the store again from all it held.
TEST_F(RemovedFolderTest, AFolderThatCannotBeMadeAgainIsToldTillItCanAndNothingIsLost) {
    start();
    openMenu();
    Tips::choose(*store, false);
    AutoPlayer::enabled = true;
    ASSERT_TRUE(driver->tap("Play"));
    ASSERT_TRUE(driver->runUntil([&] { return cardsInStore() >= 4; }, 120.0));
    const int coins = UserProfileManager::Coins();

    std::filesystem::remove_all(data);
    writeFile(data, "in the way");
    const std::string refused = StoreFailureNotice::text(StoreFailure::IoError);
    ASSERT_TRUE(
        driver->runUntil([&] { return SceneCounts::labelsShowing(*engine, refused) == 1; }, 30.0));
    driver->advance(5.0);
    EXPECT_EQ(SceneCounts::labelsShowing(*engine, refused), 1) << "it stands while writes fail";
    EXPECT_EQ(UserProfileManager::Coins(), coins);

    std::filesystem::remove(data);
    const int cards = cardsInStore();
    ASSERT_TRUE(driver->runUntil([&] { return cardsInStore() > cards; }, 30.0));
    driver->frame();
    EXPECT_EQ(SceneCounts::labelsShowing(*engine, refused), 0) << "gone once a write lands";
    EXPECT_EQ(SceneCounts::labelsShowing(*engine, SqliteSettingsStore::kRemadeNotice), 1);
    const int cardsKept = cardsInStore();
    stop();
    start();
    EXPECT_EQ(UserProfileManager::Coins(), coins);
    EXPECT_EQ(cardsInStore(), cardsKept);
}

}  // namespace
}  // namespace th::test
