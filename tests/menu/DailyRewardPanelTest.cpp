// The login calendar on the menu: the first claim, the countdown to the next day, a broken
// streak, a new cycle, a clock set back, a claim the store refuses, and no frames while closed.
#include <cmath>
#include <string>

#include "AppFixture.h"
#include "platform/DateTimeText.h"
#include "platform/LocalClock.h"
#include "profile/UserProfileManager.h"
#include "rewards/DailyRewards.h"
#include "rewards/DailyRewardsInterface.h"
#include "rewards/ProgressRecord.h"
#include "screens/menu/RewardDot.h"

namespace th::test {
namespace {

// Drives the login calendar through the whole menu without a window, from a claim seeded in the
// store to the text, tiles and coins that result. A test first seeds the store and sets the
// device's clock, then opens the menu, because the calendar works out the due day from both as the
// menu opens. Two times are in play: the fixed clock stands still unless a test moves it, while
// the calendar's own time runs on with the driver's frames. Results are read from the screen
// objects, the store and the captured log.
constexpr const char* kClaimedAtTen = "2026-03-05T10:00:00.0000000+00:00";
constexpr const char* kClaimText = "You can claim your reward!";

// A text that does not parse makes value() throw, so a mistyped time stops the test instead of
// running it at some other hour.
LocalDateTime at(const char* text) {
    return DateTimeText::parse(text).value();
}

// The menu tests with a clock under their control. The clock member is built before the
// constructor's body runs, so the services are given a finished one, and it is in place before any
// test opens the menu.
class DailyRewardPanelTest : public AppFixture {
  protected:
    DailyRewardPanelTest() { engine.services().setClock(clock); }

    // A claim of `day` stored as made at `when`.
    void claimedBefore(int day, const char* when) {
        // Writes the same two keys that a real claim writes but pays nothing, so the coins still
        // start from the first launch's 10000.
        store.setString("LastRewardTime", when);
        store.setInt("LastReward", day);
    }
    // The menu, and the calendar's panel after it has opened by itself.
    void openMenuAndWaitForCalendar() {
        openMenu();
        // The extra tenth of a second carries the frames past the delay, so that the check does
        // not fall right on its edge.
        driver.advance(DailyRewardsInterface::kShowDelay + 0.1);
        ASSERT_TRUE(on("DailyRewardPanel"));
    }
    // The device's clock jumps; the menu asks the rewards again, as it does on such a jump.
    void clockJumpsTo(const char* when) {
        // The clock is set first, since the refresh reads the new time from it.
        clock.set(at(when));
        RewardDot::refreshAll();
    }
    [[nodiscard]] bool tileClaimed(int index) { return on(tile(index) + "/ClaimedTick"); }
    // The tile of a day, 1 to 7.
    [[nodiscard]] static std::string tile(int day) {
        return "DailyRewardPanel/Dialog/DailyRewardScroll/DailyRewardGroup/DailyRewardTile" +
               std::to_string(day);
    }
    // Fails the test when there is no such object, so a wrong path cannot pass as hidden.
    [[nodiscard]] bool on(std::string_view name) const {
        const std::optional<bool> active = driver.isActive(name);
        if (!active) {
            ADD_FAILURE() << "no object " << name;
        }
        // The failure is already recorded above, so the false returned for a missing object cannot
        // let an EXPECT_FALSE pass the test.
        return active.value_or(false);
    }
    [[nodiscard]] std::string due() const { return text("DailyRewardDue"); }
    [[nodiscard]] bool dot() const { return on("MainCanvas/DailyRewardIcon/RewardDot"); }

    FixedLocalClock clock{at("2026-03-05T10:00:00.0000000+00:00")};
};

TEST_F(DailyRewardPanelTest, FirstLaunchOpensOnDayOneAndTheClaimPaysOnceInOneTransaction) {
    // An empty record for the quest that claims move on, so that its progress can be seen to go
    // from 0 to 1.
    store.setString("102", ProgressRecord{}.toText());
    openMenu();
    EXPECT_TRUE(dot());
    EXPECT_FALSE(on("DailyRewardPanel")) << "it waits a moment before it opens";
    driver.advance(DailyRewardsInterface::kShowDelay + 0.1);
    ASSERT_TRUE(on("DailyRewardPanel"));
    EXPECT_EQ(due(), kClaimText);
    EXPECT_TRUE(on("ClaimDailyReward"));
    // While a day waits there is no close button: claiming is the way out of the panel.
    EXPECT_FALSE(on("CloseDailyReward"));
    EXPECT_EQ(text(tile(1) + "/DayText"), "Day 1");
    EXPECT_EQ(text(tile(1) + "/RewardText"), "500 Chips");
    EXPECT_TRUE(on(tile(1) + "/Glow"));

    // Counted just before the tap, which leaves out the commits made while the menu opened.
    const long commits = store.commitCount();
    tap("ClaimDailyReward");
    EXPECT_EQ(store.commitCount(), commits + 1) << "coins, day, time and quest in one commit";
    EXPECT_TRUE(on("DailyRewardNotice"));
    EXPECT_EQ(text("DailyRewardNoticeText"), "You got 500 Chips!");
    // The first launch's 10000 and day one's 500.
    EXPECT_EQ(UserProfileManager::Coins(), 10500);
    EXPECT_EQ(text("BadgeCoins"), "10500");
    const auto ledger = store.ledger(1);
    ASSERT_EQ(ledger.size(), 1U);
    EXPECT_EQ(ledger[0].reason, "reward");
    EXPECT_EQ(ledger[0].amount, 500);
    EXPECT_EQ(store.getInt("LastReward"), 1);
    const auto claimedAt = DateTimeText::parse(store.getString("LastRewardTime"));
    ASSERT_TRUE(claimedAt.has_value());
    // The claim's time is ahead of the standing device clock by the time the frames have run; the
    // 0.2 leaves room for the frames around the wait.
    EXPECT_NEAR(claimedAt->secondsSince(clock.now()), DailyRewardsInterface::kShowDelay + 0.1, 0.2)
        << "the calendar's own clock moved on with the frames";
    EXPECT_EQ(store.getInt("DebugTime"), 0);
    EXPECT_EQ(ProgressRecord::parse(store.getString("102")).progress, 1);
    EXPECT_EQ(logged(" Reward [500] Claimed!"), 1);
    EXPECT_FALSE(dot());

    tap("CloseDailyRewardNotice");
    EXPECT_FALSE(on("ClaimDailyReward"));
    EXPECT_TRUE(tileClaimed(1));
    // The device's clock stood still here while the calendar's moved on: a day, give or take.
    EXPECT_EQ(due().rfind("Come back in 2", 0), 0U) << due();
    tap("CloseDailyReward");
    EXPECT_FALSE(on("DailyRewardPanel"));
    EXPECT_EQ(UserProfileManager::Coins(), 10500);
}

TEST_F(DailyRewardPanelTest, CountsDownToTheNextDayOnceASecondAndOffersDayTwoAtTen) {
    claimedBefore(1, kClaimedAtTen);
    // 23 hours after the claim, so the next day is still an hour off, yet the panel opens by
    // itself all the same.
    clock.set(at("2026-03-06T09:00:00.0000000+00:00"));
    openMenuAndWaitForCalendar();
    EXPECT_TRUE(on("CloseDailyReward")) << "nothing to claim: the panel can be closed";
    EXPECT_FALSE(dot());

    // Waiting for the panel has already used up part of the calendar's time. The jump puts it at
    // exactly 60 seconds before ten, so the seconds below can be checked one by one: 60, 59, then
    // 1 after 58 more, then due.
    clockJumpsTo("2026-03-06T09:59:00.0000000+00:00");
    EXPECT_EQ(due(), "Come back in 00:01:00 for your next reward");
    driver.advance(1.0);
    EXPECT_EQ(due(), "Come back in 00:00:59 for your next reward");
    driver.advance(58.0);
    EXPECT_EQ(due(), "Come back in 00:00:01 for your next reward");
    driver.advance(1.0);
    EXPECT_EQ(due(), kClaimText);
    EXPECT_TRUE(on("ClaimDailyReward"));
    EXPECT_TRUE(on(tile(2) + "/Glow"));
    EXPECT_TRUE(tileClaimed(1));

    tap("ClaimDailyReward");
    EXPECT_EQ(text("DailyRewardNoticeText"), "You got 750 Chips!");
    // 10000 and day two's 750; the seeded day one added no coins.
    EXPECT_EQ(UserProfileManager::Coins(), 10750);
    EXPECT_EQ(store.getInt("LastReward"), 2);
}

TEST_F(DailyRewardPanelTest, TwoDaysAwayStartTheCalendarAgainAtDayOne) {
    claimedBefore(3, kClaimedAtTen);
    // Exactly 48 hours after the claim, the first moment tested at which the streak is broken: day
    // 4 is not offered and the calendar falls back to day 1.
    clock.set(at("2026-03-07T10:00:00.0000000+00:00"));
    openMenuAndWaitForCalendar();
    // At least one line, not exactly one, as the calendar may look at the claim more than once
    // before the panel is open.
    EXPECT_GE(logged(" Prize reset "), 1);
    EXPECT_GE(logged(" Last claim was 48 hours ago."), 1);
    EXPECT_TRUE(on(tile(1) + "/Glow"));
    EXPECT_FALSE(tileClaimed(2)) << "the broken streak's days count as unclaimed";
    tap("ClaimDailyReward");
    EXPECT_EQ(text("DailyRewardNoticeText"), "You got 500 Chips!");
    EXPECT_EQ(store.getInt("LastReward"), 1);
}

TEST_F(DailyRewardPanelTest, TheDayAfterTheLastDayBeginsANewCycle) {
    claimedBefore(7, kClaimedAtTen);
    // 25 hours after day 7, inside the window that keeps a streak. There is no day 8, so day 1
    // comes round again by the cycle and not by a reset.
    clock.set(at("2026-03-06T11:00:00.0000000+00:00"));
    openMenuAndWaitForCalendar();
    EXPECT_TRUE(on(tile(1) + "/Glow"));
    tap("ClaimDailyReward");
    EXPECT_EQ(store.getInt("LastReward"), 1);
    EXPECT_EQ(UserProfileManager::Coins(), 10500);
}

TEST_F(DailyRewardPanelTest, AClockSetBackADayCountsLikeOneSetForward) {
    claimedBefore(2, kClaimedAtTen);
    // 25 hours before the stored claim. The distance counts and not its direction, so it is one
    // day on from day 2, and day 3 pays 1000.
    clock.set(at("2026-03-04T09:00:00.0000000+00:00"));
    openMenuAndWaitForCalendar();
    EXPECT_GE(logged(" Player can claim prize 3"), 1);
    tap("ClaimDailyReward");
    EXPECT_EQ(text("DailyRewardNoticeText"), "You got 1000 Chips!");
}

TEST_F(DailyRewardPanelTest, AClaimWithNothingAvailableLogsAndStillMovesTheQuest) {
    claimedBefore(1, kClaimedAtTen);
    store.setString("102", ProgressRecord{}.toText());
    // Two hours after the claim nothing is due and the panel offers no claim button, so the test
    // calls the calendar itself.
    clock.set(at("2026-03-05T12:00:00.0000000+00:00"));
    openMenu();
    DailyRewards* calendar = engine.findObjectOfType<DailyRewards>();
    ASSERT_NE(calendar, nullptr);
    // The true returned here does not mean that chips were paid: the coins and the claim's time
    // stay as they were, and only the quest moves.
    EXPECT_TRUE(calendar->ClaimPrize());
    EXPECT_EQ(logged("Error! The player is trying to claim the same reward twice."), 1);
    EXPECT_EQ(store.getString("LastRewardTime"), kClaimedAtTen);
    EXPECT_EQ(UserProfileManager::Coins(), 10000);
    EXPECT_EQ(ProgressRecord::parse(store.getString("102")).progress, 1);
}

TEST_F(DailyRewardPanelTest, AClaimTheStoreCannotKeepLeavesNothingHalfDone) {
    store.setString("102", ProgressRecord{}.toText());
    // Coins, their ledger row, the day, the time, the debug hours and the quest: six writes;
    // the store gives out before each one in turn.
    for (int okWrites = 0; okWrites < 6; ++okWrites) {
        SCOPED_TRACE(okWrites);
        // The shell remembers across menus that the calendar has opened by itself. Clearing that
        // lets the panel open again in each round.
        shell.dailyRewards = {};
        openMenuAndWaitForCalendar();
        // Lets okWrites writes through and refuses the next. At 2 the coins and their ledger row
        // have gone in when the day fails, so both must be undone.
        store.failWrites(StoreFailure::IoError, okWrites);
        tap("ClaimDailyReward");
        // Writes work again before the next round opens the menu, and for the claim after the
        // loop.
        store.failWrites(StoreFailure::None);
        EXPECT_EQ(UserProfileManager::Coins(), 10000);
        EXPECT_TRUE(store.ledger(10).size() <= 1U) << "only the first launch's row";
        EXPECT_FALSE(store.hasKey("LastReward"));
        EXPECT_FALSE(store.hasKey("LastRewardTime"));
        EXPECT_EQ(ProgressRecord::parse(store.getString("102")).progress, 0);
        EXPECT_FALSE(on("DailyRewardNotice")) << "no notice of chips that were not paid";
        EXPECT_TRUE(on("ClaimDailyReward")) << "the day can still be claimed";
    }
    // The panel is still open from the last round. One claim now pays 500 once, which shows that
    // none of the six failures left coins behind.
    tap("ClaimDailyReward");
    EXPECT_EQ(UserProfileManager::Coins(), 10500);
}

TEST_F(DailyRewardPanelTest, TheCalendarCostsNoFramesClosedAndOneWakeASecondOpen) {
    claimedBefore(1, kClaimedAtTen);
    clock.set(at("2026-03-05T18:00:00.0000000+00:00"));
    openMenuAndWaitForCalendar();
    driver.advance(0.5);
    EXPECT_FALSE(engine.wantsFrames());
    // The next event is the countdown's tick, at most a second away, with a hundredth to spare for
    // rounding.
    EXPECT_LE(engine.secondsUntilNextEvent(), 1.01);
    tap("CloseDailyReward");
    driver.frame();
    EXPECT_FALSE(engine.wantsFrames());
    // An infinite wait means no timer is left running once the panel is closed.
    EXPECT_TRUE(std::isinf(engine.secondsUntilNextEvent()));

    // Opened again by the gift icon, the countdown has moved on with real time.
    driver.advance(10.0);
    tap("DailyRewardIcon");
    // Eight hours after the claim 16 hours remain, less the seconds run so far. Only the hours and
    // minutes are compared, as the seconds depend on the show delay.
    EXPECT_EQ(due().rfind("Come back in 15:59:", 0), 0U) << due();
}

TEST_F(DailyRewardPanelTest, ADayReadyToClaimWaitsWithoutATimerAndTheCountdownStartsAtTheClaim) {
    openMenuAndWaitForCalendar();
    ASSERT_EQ(due(), kClaimText);
    driver.advance(5.0);
    EXPECT_FALSE(engine.wantsFrames());
    // With the claim ready there is no countdown to redraw, so no wake is planned even though the
    // panel is open.
    EXPECT_TRUE(std::isinf(engine.secondsUntilNextEvent()))
        << "nothing on the panel changes until the claim: " << engine.secondsUntilNextEvent();
    tap("ClaimDailyReward");
    driver.frame();
    EXPECT_LE(engine.secondsUntilNextEvent(), 1.01) << "the countdown to tomorrow ticks";
    EXPECT_EQ(due().rfind("Come back in ", 0), 0U) << due();
}

TEST_F(DailyRewardPanelTest, ABackKeyClosesTheNoticeThenThePanel) {
    openMenuAndWaitForCalendar();
    // The back key keeps the same rule as the missing close button: it cannot dismiss a day that
    // waits.
    driver.back();
    EXPECT_TRUE(on("DailyRewardPanel")) << "a day waits: the panel stays until it is claimed";
    tap("ClaimDailyReward");
    driver.back();
    EXPECT_FALSE(on("DailyRewardNotice"));
    EXPECT_TRUE(on("DailyRewardPanel"));
    driver.back();
    EXPECT_FALSE(on("DailyRewardPanel"));
}

TEST_F(DailyRewardPanelTest, TheMenuOpenedAgainKeepsTheCalendarAndDoesNotOpenItByItself) {
    openMenuAndWaitForCalendar();
    tap("ClaimDailyReward");
    tap("CloseDailyRewardNotice");
    tap("CloseDailyReward");
    tap("Play");
    ASSERT_TRUE(reach("Game"));
    // A day later on the device's clock: the menu reads it again when it opens.
    clock.advance(std::chrono::hours{25});
    // The device's clock is now about 25 hours past the claim, so day 2 is due when the menu comes
    // back.
    engine.loadScreen("Menu");
    ASSERT_TRUE(reach("Menu"));
    driver.frame();  // the menu's components start in the frame after it opens
    EXPECT_TRUE(dot());
    // Waits a full second beyond the delay, so a panel that was merely late would still be caught.
    driver.advance(DailyRewardsInterface::kShowDelay + 1.0);
    EXPECT_FALSE(on("DailyRewardPanel"));
    tap("DailyRewardIcon");
    EXPECT_EQ(due(), kClaimText);
    EXPECT_TRUE(on(tile(2) + "/Glow"));
}

TEST_F(DailyRewardPanelTest, DoesNotOpenByItselfOverAPanelThePlayerHasOpen) {
    openMenu();
    // Opened after a single frame, well before the calendar's delay has run out.
    tap("Badge");
    driver.advance(DailyRewardsInterface::kShowDelay + 0.5);
    EXPECT_FALSE(on("DailyRewardPanel"));
    tap("CloseProfile");
    driver.advance(1.0);
    EXPECT_FALSE(on("DailyRewardPanel")) << "skipped for this run, not put off";
    EXPECT_TRUE(dot()) << "the dot still says a day waits";
    tap("DailyRewardIcon");
    EXPECT_EQ(due(), kClaimText);
}

}  // namespace
}  // namespace th::test
