// The ad controller against a scripted client: what a video pays, the toasts, the retries.
#include "shell/AdManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/Constants.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingNativeToast.h"
#include "platform/ScriptedAdClient.h"
#include "platform/ScriptedDeviceServices.h"
#include "profile/UserProfileManager.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/ProgressRecord.h"
#include "shell/InternetChecker.h"
#include "shell/ShellContext.h"
#include "shell/ShellState.h"

namespace th {
namespace {

using Answer = ScriptedAdClient::Answer;
// Runs an AdManager in an engine whose ad client, toasts, device and settings are doubles, so a
// test can script the client's answers and read what the controller requested, paid and told the
// player. The usual path is open(), ShowAd() with a purpose, finishVideo() or close() on the
// client, then a frame, after which coins, quest progress, the spin flag and the toasts are
// compared. Failed loads are followed over simulated time, since the controller asks again after a
// delay that grows with each failure.
const std::string kCoinsToast = "Congratulation You've Got Free 1000 Coins";

class AdManagerTest : public ::testing::Test {
  protected:
    AdManagerTest() {
        // Class-wide state outlives a fixture, so it is reset here and again in the destructor.
        // Coins then start at 5000 and the quest at 0, the figures the payouts below are measured
        // against.
        resetShellState();
        UserProfileManager::resetClassState();
        UserProfileManager::bindStore(store);
        store.setInt(UserProfileManager::COIN, 5000);
        store.setString("109", ProgressRecord{0, false}.toText());
        engine.services().setSettings(store);
        engine.services().setAds(ads);
        engine.services().setNativeToast(toast);
        engine.services().setDevice(device);
        InternetChecker::isInternetAvailable = true;
        shell.wheel.isSpinAvailable = false;
        Log::startCapture();
    }
    ~AdManagerTest() override {
        Log::stopCapture();
        resetShellState();
        UserProfileManager::resetClassState();
    }

    // Two frames give the new controller time to start before the test acts on it. A second call
    // adds another controller to the same engine, which the test with two controllers relies on.
    AdManager& open() {
        AdManager& m = engine.createObject("AdManager").addComponent<AdManager>(shell);
        frames(2);
        return m;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.step(1.0 / 30.0);
        }
    }
    // Progress is parsed from the stored text and not asked of the controller, so a count that was
    // never saved would show as 0.
    int quest() { return ProgressRecord::parse(store.getString("109")).progress; }
    // The wheel keeps a flag and no count; as 0 or 1 it fits the numeric case table.
    [[nodiscard]] int spins() const { return shell.wheel.isSpinAvailable ? 1 : 0; }

    MemorySettingsStore store;
    ScriptedAdClient ads;
    RecordingNativeToast toast;
    ScriptedDeviceServices device;
    ShellContext shell;
    // Declared last and so destroyed first, while the doubles and the shell handed to it and its
    // components still exist.
    Engine engine;
};

TEST_F(AdManagerTest, OpeningInitialisesTheClientAndRequestsEveryKind) {
    open();
    EXPECT_EQ(ads.appId(), Constants::ANDROID_APP_ID);
    EXPECT_EQ(ads.loads(AdKind::Banner), 1);
    EXPECT_EQ(ads.loads(AdKind::Interstitial), 1);
    EXPECT_EQ(ads.loads(AdKind::RewardedVideo), 1);
    EXPECT_EQ(ads.unitId(AdKind::RewardedVideo), Constants::ANDROID_REWARDED_ADUNIT_ID);
    EXPECT_TRUE(Log::capturedContains("Ad Started"));
}

TEST_F(AdManagerTest, ACoinVideoWatchedToItsEndPaysOnceAndCountsTheQuest) {
    ads.setAnswer(AdKind::RewardedVideo, Answer::Load);
    AdManager& m = open();
    m.ShowAd(AdManager::kForChips);
    EXPECT_EQ(toast.shown(), std::vector<std::string>{"Showing Ad ..."});
    ads.finishVideo();
    frames(1);
    EXPECT_EQ(UserProfileManager::Coins(), 6000);
    EXPECT_EQ(quest(), 1);
    EXPECT_EQ(spins(), 0);
    // One row of 1000 accounts for the whole step from 5000 to 6000 coins; a second payout would
    // add a second row.
    const auto ledger = store.ledger(1);
    ASSERT_EQ(ledger.size(), 1U);
    EXPECT_EQ(ledger[0].reason, "reward");
    EXPECT_EQ(ledger[0].amount, 1000);
    EXPECT_EQ(toast.shown(), (std::vector<std::string>{"Showing Ad ...", kCoinsToast}));
    EXPECT_EQ(ads.loads(AdKind::RewardedVideo), 2);  // the next video is asked for
    EXPECT_FALSE(m.isSucessful);
}

TEST_F(AdManagerTest, ASpinVideoGrantsOneSpin) {
    ads.setAnswer(AdKind::RewardedVideo, Answer::Load);
    AdManager& m = open();
    m.ShowAd(AdManager::kForSpin);
    ads.finishVideo();
    frames(1);
    EXPECT_EQ(spins(), 1);
    EXPECT_EQ(UserProfileManager::Coins(), 5000);
    EXPECT_EQ(quest(), 1);
    EXPECT_EQ(toast.shown().back(), "You've Got 1 free Spin");
}

TEST_F(AdManagerTest, AVideoClosedEarlyPaysNothingAndAsksForTheNext) {
    ads.setAnswer(AdKind::RewardedVideo, Answer::Load);
    AdManager& m = open();
    m.ShowAd(AdManager::kForChips);
    // Closing without finishVideo() is the early exit. Neither coins nor quest move, but the video
    // is used up, so a second load must follow.
    ads.close(AdKind::RewardedVideo);
    frames(1);
    EXPECT_EQ(UserProfileManager::Coins(), 5000);
    EXPECT_EQ(quest(), 0);
    EXPECT_EQ(toast.shown(), std::vector<std::string>{"Showing Ad ..."});
    EXPECT_EQ(ads.loads(AdKind::RewardedVideo), 2);
}

TEST_F(AdManagerTest, ShowAdWithAnotherValueKeepsThePurpose) {
    struct Case {
        std::vector<int> asks;
        int coins;
        int spins;
    };
    // Asking with 1 or 2 sets the purpose, the later of them wins, and other values leave it
    // alone: {2, 7} still pays 5000 + 1000 = 6000, {2, 1, 3} ends on the spin, and {9} sets no
    // purpose, so it pays neither.
    for (const Case& c : {Case{{2, 7}, 6000, 0}, Case{{1, 0}, 5000, 1}, Case{{2, 1, 3}, 5000, 1},
                          Case{{9}, 5000, 0}}) {
        // All cases share one engine and store, so the balance, the quest and the spin flag go
        // back to their starting values before each.
        store.setInt(UserProfileManager::COIN, 5000);
        store.setString("109", ProgressRecord{0, false}.toText());
        shell.wheel.isSpinAvailable = false;
        ads.setAnswer(AdKind::RewardedVideo, Answer::Load);
        AdManager& m = open();
        for (const int i : c.asks) {
            m.ShowAd(i);
        }
        ads.finishVideo();
        frames(1);
        EXPECT_EQ(UserProfileManager::Coins(), c.coins);
        EXPECT_EQ(spins(), c.spins);
        EXPECT_EQ(quest(), 1);  // even a video with no purpose counts
        // The controller has to go before the next case, or it would still be listening to the
        // shared client when the next video ends.
        engine.destroy(m.gameObject());
        frames(1);
    }
}

TEST_F(AdManagerTest, NoVideoWhileOfflineGivesBothToastsInOrder) {
    InternetChecker::isInternetAvailable = false;
    AdManager& m = open();
    m.ShowAd(AdManager::kForChips);
    EXPECT_EQ(toast.shown(), (std::vector<std::string>{"No Vidoe Ad Available Please Try Later!",
                                                       "Please Chek Your Internet Connection !"}));
    EXPECT_EQ(UserProfileManager::Coins(), 5000);
    // The purpose stays set although no video could be shown.
    EXPECT_TRUE(m.watchForChips);
}

TEST_F(AdManagerTest, FailedLoadsAreAskedForAgainAfterAGrowingDelay) {
    ads.setAnswer(AdKind::Banner, Answer::Fail);
    open();
    std::vector<double> at;
    int seen = ads.loads(AdKind::Banner);
    // This covers 40 seconds. The first request was made inside open(), so the times recorded are
    // the retries, near 2, 6, 14 and 30 seconds; the next would fall near 62. The gaps are
    // therefore 4, 8 and 16.
    for (int frame = 0; frame < 30 * 40; ++frame) {
        frames(1);
        if (ads.loads(AdKind::Banner) != seen) {
            seen = ads.loads(AdKind::Banner);
            at.push_back(engine.time().time());
        }
    }
    ASSERT_GE(at.size(), 3U);
    EXPECT_NEAR(at[1] - at[0], 4.0, 0.1);
    EXPECT_NEAR(at[2] - at[1], 8.0, 0.1);
    EXPECT_LT(at.size(), 6U);  // not at once for ever

    ads.setAnswer(AdKind::Banner, Answer::Load);
    // The wait still running can be as long as 32 seconds, so 70 seconds are enough for the next
    // retry to come and succeed.
    for (int frame = 0; frame < 30 * 70; ++frame) {
        frames(1);
    }
    const int afterRecovery = ads.loads(AdKind::Banner);
    EXPECT_EQ(shell.adverts.get()->retryDelay(AdKind::Banner).upcoming(),
              RetryDelay::kFirstSeconds);
    EXPECT_TRUE(ads.showing(AdKind::Banner));
    // Once a load has succeeded no retry may remain pending: twenty further seconds, ten times the
    // first delay, must leave the count unchanged.
    for (int frame = 0; frame < 30 * 20; ++frame) {
        frames(1);
    }
    EXPECT_EQ(ads.loads(AdKind::Banner), afterRecovery);
}

TEST_F(AdManagerTest, TheDelayDoublesUpToFiveMinutes) {
    RetryDelay delay;
    std::vector<double> waits;
    for (int i = 0; i < 10; ++i) {
        waits.push_back(delay.failed());
    }
    // failed() returns the current wait and doubles the one after it. The eighth failure gives
    // 256, and as 512 would pass the limit, the wait stays at 300 from the ninth on.
    EXPECT_EQ(waits, (std::vector<double>{2, 4, 8, 16, 32, 64, 128, 256, 300, 300}));
    delay.succeeded();
    EXPECT_EQ(delay.failed(), 2.0);
}

TEST_F(AdManagerTest, TheAdvertsSettingHidesTheBannerAndTheInterstitialOnly) {
    ads.setAnswer(AdKind::Banner, Answer::Load);
    ads.setAnswer(AdKind::Interstitial, Answer::Load);
    ads.setAnswer(AdKind::RewardedVideo, Answer::Load);
    AdManager& m = open();
    EXPECT_TRUE(ads.showing(AdKind::Banner));
    store.setInt(AdManager::ADVERTS, 0);
    // Applying the setting takes down a banner already on screen, while the interstitial is held
    // back when its show is asked for. The rewarded video ignores the setting.
    m.applyAdvertsSetting();
    EXPECT_FALSE(ads.showing(AdKind::Banner));
    m.ShowInterstialAd();
    EXPECT_EQ(ads.shows(AdKind::Interstitial), 0);
    m.ShowAd(AdManager::kForChips);
    EXPECT_EQ(ads.shows(AdKind::RewardedVideo), 1);

    store.setInt(AdManager::ADVERTS, 1);
    m.applyAdvertsSetting();
    frames(1);
    EXPECT_TRUE(ads.showing(AdKind::Banner));
    m.ShowInterstialAd();
    EXPECT_EQ(ads.shows(AdKind::Interstitial), 1);
}

TEST_F(AdManagerTest, ASecondControllerLeavesTheFirstInPlaceAndAGoneOneHearsNothing) {
    AdManager& first = open();
    AdManager& second = open();
    EXPECT_EQ(shell.adverts.get(), &first);
    // Counted while both controllers listen, so the lower number after the second is destroyed
    // shows that its subscriptions ended with it.
    const std::size_t listening = ads.listeners();
    engine.destroy(second.gameObject());
    frames(1);
    EXPECT_LT(ads.listeners(), listening);
    EXPECT_EQ(shell.adverts.get(), &first);
    engine.destroy(first.gameObject());
    frames(1);
    // The shell's reference must read null once its controller is gone, and not point at a
    // destroyed component.
    EXPECT_EQ(shell.adverts.get(), nullptr);
    EXPECT_EQ(ads.listeners(), 0U);
}

TEST_F(AdManagerTest, StoreLinksOpenThePublisherAndTheGame) {
    AdManager& m = open();
    m.OtherApps();
    m.RateUs();
    EXPECT_EQ(device.openedLinks(),
              (std::vector<std::string>{"market://search?q=pub:Varnok",
                                        "market://details?id=" + device.packageId()}));
}

}  // namespace
}  // namespace th
