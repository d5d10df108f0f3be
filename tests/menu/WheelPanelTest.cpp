// The fortune wheel from the menu: its icon and dot, the panel over the menu, a spin easing to
// its sector with the badge following at the stop, the keys, a new day, and the video for a spin.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "AppFixture.h"
#include "platform/Button.h"
#include "platform/Control.h"
#include "platform/GameObject.h"
#include "platform/KeyboardFocus.h"
#include "platform/LocalClock.h"
#include "platform/RecordingNativeToast.h"
#include "platform/ScriptedAdClient.h"
#include "profile/UserProfileManager.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/FortuneWheelRule.h"
#include "rewards/ProgressRecord.h"
#include "screens/menu/RewardDot.h"
#include "shell/InternetChecker.h"

namespace th::test {
namespace {

class WheelPanelTest : public AppFixture {
  protected:
    WheelPanelTest() {
        engine.services().setClock(clock);
        engine.services().setAds(ads);
        engine.services().setNativeToast(toast);
    }
    // The menu's ad controller lets go of the client as the engine goes, after these have gone.
    ~WheelPanelTest() override {
        engine.services().resetAds();
        engine.services().resetNativeToast();
    }

    // Opens the wheel with the day's spin already taken.
    void spendTheDaysSpin() {
        // Written before the menu opens, so videoQuest has a record to parse and counts from a
        // known 0.
        store.setString("109", ProgressRecord{0, false}.toText());  // today's video quest
        openMenu();
        tap("WheelButton");
        tap("WheelSpin");
        // Long enough for the whole turn: the wheel is still moving after 2 seconds and has paid
        // by 4.6.
        driver.advance(4.5);
    }
    [[nodiscard]] bool videoShown() const { return shown("WheelPanel/Dialog/WheelVideo"); }
    [[nodiscard]] bool canSpin() const { return wheel().TurnButton->interactable(); }
    [[nodiscard]] int videoQuest() {
        return ProgressRecord::parse(store.getString("109")).progress;
    }

    // The full path matters, since other menu icons carry a RewardDot of their own.
    [[nodiscard]] bool dotShown() const { return shown("MainCanvas/WheelButton/RewardDot"); }
    [[nodiscard]] int badgeCoins() const { return std::stoi(text("BadgeCoins")); }
    // Both lookups are followed without a null check, so call this only once the menu is open.
    [[nodiscard]] FortuneWheelManager& wheel() const {
        return *engine.find("FortuneWheel")->getComponent<FortuneWheelManager>();
    }

    FixedLocalClock clock{LocalDateTime{2026, 12, 24, 10, 0, 0, 0, 60}};
    ScriptedAdClient ads;
    RecordingNativeToast toast;
};

TEST_F(WheelPanelTest, TheWheelOpensFromTheMenuAndPaysWhenItStops) {
    openMenu();
    EXPECT_TRUE(dotShown()) << "a first spin waits";
    EXPECT_EQ(text("MainCanvas/WheelButton/WheelCaption"), "Wheel");
    tap("WheelButton");
    ASSERT_TRUE(shown("WheelPanel"));
    EXPECT_EQ(text("WheelPrize"), "0");
    EXPECT_EQ(text("WheelHint"), "Your free spin is ready");
    // driver.tap is called directly where a tap is meant to fail, so its result can be checked.
    EXPECT_FALSE(driver.tap("Play").ok) << "the panel covers the menu";

    tap("WheelSpin");
    // The angle is known as soon as the spin starts. The same rule that maps a resting angle to a
    // prize gives the sum to expect at the stop.
    const int prize =
        FortuneWheelRule::prizeFor(FortuneWheelRule::restingAngle(wheel().finalAngle));
    driver.advance(2.0);
    EXPECT_EQ(text("WheelHint"), "Good luck!");
    EXPECT_EQ(badgeCoins(), 10000) << "the badge follows at the stop";
    // The dot goes while the wheel still turns: the spin counts as spent from its start, not from
    // its payment.
    EXPECT_FALSE(dotShown());
    EXPECT_FALSE(driver.tap("WheelSpin").ok) << "no second spin while it turns";
    driver.advance(2.6);
    EXPECT_EQ(badgeCoins(), 10000 + prize);
    EXPECT_EQ(text("WheelPrize"), std::to_string(prize));
    EXPECT_EQ(text("WheelHint"), "Next free spin tomorrow");
    EXPECT_FALSE(driver.tap("WheelSpin").ok) << "one free spin a day";

    driver.back();
    driver.frame();
    EXPECT_FALSE(shown("WheelPanel")) << "the back key closes the wheel first";
    EXPECT_EQ(screen(), "Menu");
}

TEST_F(WheelPanelTest, EnterSpinsTheWheelAndTheKeysReachItsClose) {
    openMenu();
    tap("WheelButton");
    driver.key(Key::Enter);
    driver.frame();
    EXPECT_TRUE(wheel().isStarted) << "the spin is the panel's usual choice";
    driver.advance(4.5);
    const auto* focus = engine.find(KeyboardFocus::kObjectName)->getComponent<KeyboardFocus>();
    // The spin button is disabled by now and the video control has appeared, which makes that
    // control the first stop and the close button the second.
    driver.key(Key::Tab);
    ASSERT_NE(focus->focused(), nullptr);
    EXPECT_EQ(focus->focused()->gameObject().name(), "WheelVideo") << "the spent spin is skipped";
    driver.key(Key::Tab);
    EXPECT_EQ(focus->focused()->gameObject().name(), "CloseWheel");
    driver.key(Key::Enter);
    driver.frame();
    EXPECT_FALSE(shown("WheelPanel"));
}

TEST_F(WheelPanelTest, ANewDayOnTheClockBringsTheDotAndTheSpinBack) {
    openMenu();
    tap("WheelButton");
    tap("WheelSpin");
    driver.advance(4.5);
    tap("CloseWheel");
    EXPECT_FALSE(dotShown());
    clock.set({2026, 12, 25, 8, 0, 0, 0, 60});
    // The clock was moved by hand, so the dots are told to look again; what is tested is their
    // answer for the new day.
    RewardDot::refreshAll();
    EXPECT_TRUE(dotShown());
    tap("WheelButton");
    tap("WheelSpin");
    // No time has passed since the tap, so the day is recorded when the spin starts, not when it
    // stops.
    EXPECT_EQ(store.getString("LastDateSpin"), "2026-12-25");
}

TEST_F(WheelPanelTest, AVideoWatchedForASpinShowsTheDotAndOpensTheSpin) {
    openMenu();
    tap("WheelButton");
    tap("WheelSpin");
    driver.advance(4.5);
    tap("CloseWheel");
    // Grants a spin directly, with the panel closed and no video played, on a day whose own spin
    // is gone.
    FortuneWheelManager::AvailSpin(shell.wheel);
    driver.frame();
    EXPECT_TRUE(dotShown());
    tap("WheelButton");
    // The panel still shows the earlier prize when it is reopened.
    const int firstPrize = std::stoi(text("WheelPrize"));
    const int before = badgeCoins();
    tap("WheelSpin");
    EXPECT_TRUE(wheel().isStarted);
    const int prize =
        FortuneWheelRule::prizeFor(FortuneWheelRule::restingAngle(wheel().finalAngle));
    // "You won" counts up to this spin's prize, never to the two spins together.
    for (int frame = 0; frame < 300; ++frame) {
        driver.frame();
        // The old figure may stand until the count restarts, hence the larger of the two as the
        // limit. With 500 won before and 200 now, 500 may still show, but 700 would fail.
        EXPECT_LE(std::stoi(text("WheelPrize")), std::max(prize, firstPrize)) << "frame " << frame;
    }
    EXPECT_EQ(text("WheelPrize"), std::to_string(prize));
    EXPECT_EQ(badgeCoins(), before + prize);
}

TEST_F(WheelPanelTest, TheVideoControlShowsOnlyOnceTheDaysSpinIsSpent) {
    openMenu();
    tap("WheelButton");
    EXPECT_FALSE(videoShown()) << "a spin already waits";
    tap("WheelSpin");
    driver.frame();
    EXPECT_FALSE(videoShown()) << "not while the wheel turns";
    driver.advance(4.5);
    EXPECT_TRUE(videoShown());
    EXPECT_EQ(text("WheelPanel/Dialog/WheelVideo/Caption"), "Watch a video for a spin");
}

TEST_F(WheelPanelTest, AVideoWatchedToItsEndFromThePanelGrantsTheSpin) {
    // Set before the menu opens, so that a video is loaded and ready when the control is tapped.
    ads.setAnswer(AdKind::RewardedVideo, ScriptedAdClient::Answer::Load);
    spendTheDaysSpin();
    // A static flag, which would carry over from one test to the next, so each test that taps the
    // video control sets it for itself.
    InternetChecker::isInternetAvailable = true;
    tap("WheelVideo");
    EXPECT_EQ(toast.shown(), std::vector<std::string>{"Showing Ad ..."});
    EXPECT_TRUE(ads.showing(AdKind::RewardedVideo));
    // Showing the video grants nothing yet; the spin comes only once it has finished.
    EXPECT_FALSE(canSpin());

    ads.finishVideo();
    driver.frame();
    EXPECT_TRUE(canSpin());
    EXPECT_FALSE(videoShown()) << "the spin it brought waits";
    EXPECT_EQ(text("WheelHint"), "Your free spin is ready");
    // The same video also moves the day's quest on, from the 0 written at the start.
    EXPECT_EQ(videoQuest(), 1);
    EXPECT_EQ(toast.shown(),
              (std::vector<std::string>{"Showing Ad ...", "You've Got 1 free Spin"}));
    const int firstPrize = std::stoi(text("WheelPrize"));
    const int before = badgeCoins();
    tap("WheelSpin");
    EXPECT_TRUE(wheel().isStarted);
    const int prize =
        FortuneWheelRule::prizeFor(FortuneWheelRule::restingAngle(wheel().finalAngle));
    // "You won" counts up to this spin's prize, never to the two spins together.
    for (int frame = 0; frame < 300; ++frame) {
        driver.frame();
        EXPECT_LE(std::stoi(text("WheelPrize")), std::max(prize, firstPrize)) << "frame " << frame;
    }
    EXPECT_EQ(text("WheelPrize"), std::to_string(prize));
    // The clock has not moved, so this second payment on the same day rests on the video's spin
    // alone.
    EXPECT_EQ(badgeCoins(), before + prize);
}

TEST_F(WheelPanelTest, AVideoClosedEarlyBringsNoSpin) {
    ads.setAnswer(AdKind::RewardedVideo, ScriptedAdClient::Answer::Load);
    spendTheDaysSpin();
    InternetChecker::isInternetAvailable = true;
    tap("WheelVideo");
    // Closes the video without finishing it, so neither the spin nor the quest may move.
    ads.close(AdKind::RewardedVideo);
    driver.frame();
    EXPECT_FALSE(canSpin());
    EXPECT_TRUE(videoShown()) << "another video may still be watched";
    EXPECT_EQ(videoQuest(), 0);
    EXPECT_EQ(toast.shown(), std::vector<std::string>{"Showing Ad ..."});
    // One load for the video just closed and one for its successor.
    EXPECT_EQ(ads.loads(AdKind::RewardedVideo), 2) << "the next video is asked for";
}

TEST_F(WheelPanelTest, OfflineWithNoVideoTheControlGivesBothToastsAndNoSpin) {
    spendTheDaysSpin();
    InternetChecker::isInternetAvailable = false;
    tap("WheelVideo");
    driver.frame();
    // The order counts too: the message about the missing video comes before the one about the
    // connection.
    EXPECT_EQ(toast.shown(), (std::vector<std::string>{"No Vidoe Ad Available Please Try Later!",
                                                       "Please Chek Your Internet Connection !"}));
    EXPECT_EQ(ads.shows(AdKind::RewardedVideo), 0);
    EXPECT_FALSE(canSpin());
    EXPECT_TRUE(videoShown());
}

TEST_F(WheelPanelTest, AtAThousandCoinsTheNoticeOffersTheWaysBackThatAreOpen) {
    openMenu();
    const auto expectWaysAsTheDotsSay = [&] {
        EXPECT_TRUE(shown("NoticeVideo")) << "a coin video is always a way";
        for (const auto& [way, icon] : {std::pair{"NoticeWheel", "WheelButton"},
                                        std::pair{"NoticeDailyReward", "DailyRewardIcon"},
                                        std::pair{"NoticeQuests", "QuestsButton"},
                                        std::pair{"NoticeAchievements", "AchievementsButton"}}) {
            // Each way in the notice must agree with the dot on its menu icon. Comparing the two,
            // instead of fixing which are open, lets the same check serve before and after the
            // spin.
            EXPECT_EQ(shown(way), shown(std::string("MainCanvas/") + icon + "/RewardDot")) << way;
        }
    };
    UserProfileManager::Coins(1000);
    tap("Play");
    ASSERT_TRUE(shown("Notice"));
    expectWaysAsTheDotsSay();
    ASSERT_TRUE(shown("NoticeWheel")) << "the first spin waits";
    tap("NoticeWheel");
    EXPECT_FALSE(shown("Notice"));
    ASSERT_TRUE(shown("WheelPanel"));
    tap("WheelSpin");
    driver.advance(4.6);
    EXPECT_GT(badgeCoins(), 1000) << "the way brought coins";
    driver.back();
    driver.frame();

    // The spin spent, the wheel is no longer offered; OK still closes the notice.
    UserProfileManager::Coins(1000);
    // The prize had raised the balance, so it was set back to 1000 for Play to bring the notice
    // again instead of a table.
    tap("Play");
    ASSERT_TRUE(shown("Notice"));
    EXPECT_FALSE(shown("NoticeWheel"));
    expectWaysAsTheDotsSay();
    tap("NoticeYes");
    EXPECT_FALSE(shown("Notice"));
    EXPECT_EQ(screen(), "Menu");
}

}  // namespace
}  // namespace th::test
