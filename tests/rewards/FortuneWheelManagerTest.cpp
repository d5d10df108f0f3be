// The wheel on its screen: the day's spin, the prize stored at the start and paid at the stop,
// the eased turn by time rather than frames, the count-up, extra spins and failing writes.
#include "rewards/FortuneWheelManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/GameClock.h"
#include "rewards/FortuneWheelRule.h"
#include "rewards/WheelFixture.h"
#include "rewards/WheelPrize.h"

namespace th::test {
namespace {

// The screen angle as the face's orientation reports it, in (-180, 180].
float onScreen(float degrees) {
    // fmod keeps the sign of its input and leaves a value between -360 and 360, so one shift by a
    // full turn is enough below: -2022 becomes -222 and then 138.
    float a = std::fmod(degrees, 360.0F);
    // The range excludes -180 itself, so exactly -180 is reported as 180.
    if (a <= -180.0F) {
        a += 360.0F;
    } else if (a > 180.0F) {
        a -= 360.0F;
    }
    return a;
}

float angleDistance(float a, float b) {
    // The difference is wrapped before its size is taken, so 179 and -179 count as 2 degrees apart
    // and not 358.
    return std::fabs(onScreen(a - b));
}

int rewardRows(MemorySettingsStore& store) {
    int rows = 0;
    for (const LedgerEntry& e : store.ledger(1000)) {
        rows += e.reason == "reward" ? 1 : 0;
    }
    return rows;
}

using FortuneWheelManagerTest = WheelFixture;

TEST_F(FortuneWheelManagerTest, FirstUseOffersTheSpinAndTheSameDayNoSecondOne) {
    open();
    EXPECT_TRUE(canSpin());
    wheel->TurnWheel();
    EXPECT_FALSE(canSpin()) << "off while it turns";
    // A turn lasts four seconds, so 4.2 is enough to carry the wheel past its stop and the
    // payment.
    run(4.2);
    EXPECT_FALSE(canSpin());
    EXPECT_EQ(store.getInt("LastDaySpinn"), 24);
    EXPECT_EQ(store.getString("LastDateSpin"), "2026-12-24");
    clock.set(christmasEve(23));
    reopen();
    EXPECT_FALSE(canSpin()) << "the same date, later in the day";
    EXPECT_TRUE(Log::capturedContains("isSpinAvailable:False"));
}

TEST_F(FortuneWheelManagerTest, ANewDateBringsTheSpinBackEvenOnTheSameDayOfTheMonth) {
    open();
    wheel->TurnWheel();
    run(4.2);
    // The first time is one second past midnight on the next date; the second shares the day
    // number 24 with the stored mark, so only the full date can tell them apart. Neither pass
    // spins, so both are compared with the mark of 24 December.
    for (const LocalDateTime& later : {LocalDateTime{2026, 12, 25, 0, 0, 1, 0, 60},
                                       LocalDateTime{2027, 1, 24, 10, 0, 0, 0, 60}}) {
        clock.set(later);
        reopen();
        EXPECT_TRUE(canSpin()) << later.year << "-" << later.month << "-" << later.day;
    }
}

TEST_F(FortuneWheelManagerTest, ThePrizeWaitsWithTheDayAtTheStartAndReachesTheCoinsAtTheStop) {
    // A known count of 0 is stored first, so the checks below can show that it rises at the start
    // of the spin and not again at the stop.
    store.setString("101", R"({"progress":"0","isClaimed":"False"})");
    open();
    const int before = coins();
    const std::size_t rows = store.ledger(1000).size();
    wheel->TurnWheel();
    // Works back from the angle the wheel is heading for to the drawn one, which holds because
    // this first turn starts from 0. A final angle of -1842 gives 1842 less the full turns and the
    // offset, 1812 together, which is a drawn 30.
    const FortuneWheelRule::Spin spin = FortuneWheelRule::forAngle(
        -wheel->finalAngle - FortuneWheelRule::kTurns - FortuneWheelRule::kOffset);
    EXPECT_EQ(store.getInt(WheelPrize::PENDING), spin.prize);
    EXPECT_EQ(store.getInt("LastDaySpinn"), 24);
    EXPECT_EQ(store.getString("101"), R"({"progress":"1","isClaimed":"False"})");
    // The two runs fall on either side of the four-second stop: at 3.9 seconds the prize is still
    // only waiting, and by 4.1 it has been paid.
    run(3.9);
    EXPECT_TRUE(wheel->isStarted);
    EXPECT_EQ(coins(), before) << "the coins move when the wheel stops";
    EXPECT_EQ(store.ledger(1000).size(), rows);
    run(0.2);
    EXPECT_FALSE(wheel->isStarted);
    EXPECT_EQ(coins(), before + spin.prize);
    EXPECT_FALSE(store.hasKey(WheelPrize::PENDING));
    ASSERT_EQ(store.ledger(1000).size(), rows + 1);
    EXPECT_EQ(store.ledger(1).back().reason, "reward");
    EXPECT_EQ(store.ledger(1).back().amount, spin.prize);
    // The next turn starts from the resting angle, for example -42, rather than from the long
    // final angle of -1842. Both look the same on the screen.
    EXPECT_EQ(wheel->startAngle, spin.restingAngle);
    EXPECT_LT(angleDistance(wheel->Circle->rotationZ(), spin.finalAngle), 1e-3F);
    EXPECT_EQ(store.getString("101"), R"({"progress":"1","isClaimed":"False"})") << "once a spin";
}

// The parameter is the length of one frame in seconds.
class WheelFrameRates : public WheelFixture, public ::testing::WithParamInterface<double> {};

TEST_P(WheelFrameRates, TurnFollowsTimeNotFramesAndEndsOnTheFinalAngle) {
    open();
    wheel->TurnWheel();
    const float final = wheel->finalAngle;
    run(2.0, GetParam());
    // The run ends on a whole frame, so the wheel's time may pass 2.0 by up to one frame.
    EXPECT_NEAR(wheel->currentLerpRotationTime, 2.0, GetParam() + 1e-4);
    // The expected angle is taken at the wheel's own elapsed time, so the overshoot of a long
    // frame does not count as an error.
    const float expected = FortuneWheelRule::angleAt(0.0F, final, wheel->currentLerpRotationTime);
    EXPECT_LT(angleDistance(wheel->Circle->rotationZ(), expected), 0.05F);
    double turned = 2.0;
    // The limit of ten seconds makes a wheel that never stops fail the test instead of hanging it.
    while (wheel->isStarted && turned < 10.0) {
        engine->step(GetParam());
        turned += GetParam();
    }
    EXPECT_NEAR(turned, 4.0, GetParam() + 1e-4) << "a four-second spin at any frame rate";
    EXPECT_LT(angleDistance(wheel->Circle->rotationZ(), final), 1e-3F);
    EXPECT_FALSE(wheel->wantsEveryFrame()) << "an idle wheel asks for no frames";
}

// These are 30, 144 and 10 frames a second.
INSTANTIATE_TEST_SUITE_P(FrameTimes, WheelFrameRates, ::testing::Values(1.0 / 30, 1.0 / 144, 0.1));

TEST_F(FortuneWheelManagerTest, SpinAsksForQuickerFramesOnlyWhileItTurns) {
    // A known rate is set before the wheel opens, so that its return after the spin can be
    // checked.
    engine->time().setTargetFrameRate(30);
    open();
    EXPECT_FALSE(wheel->wantsEveryFrame());
    wheel->TurnWheel();
    EXPECT_TRUE(wheel->wantsEveryFrame());
    EXPECT_EQ(engine->time().targetFrameRate(), FortuneWheelManager::kSpinFrameRate);
    run(4.2);
    EXPECT_FALSE(wheel->wantsEveryFrame());
    EXPECT_EQ(engine->time().targetFrameRate(), 30);
    // Today's own spin is used up, so the second turn needs a granted one.
    FortuneWheelManager::AvailSpin(wheelRun);
    wheel->TurnWheel();
    run(1.0);
    ASSERT_EQ(engine->time().targetFrameRate(), FortuneWheelManager::kSpinFrameRate);
    reopen();
    EXPECT_EQ(engine->time().targetFrameRate(), 30) << "leaving mid-spin gives the rate back";
}

TEST_F(FortuneWheelManagerTest, CounterRunsFromZeroToThePrizeWithinHalfASecond) {
    open();
    wheel->TurnWheel();
    // Ends on the last frames of the turn with the wheel still moving, so the loop below sees the
    // count from its first frame.
    run(4.0);
    ASSERT_TRUE(wheel->isStarted);
    std::vector<int> shown;
    double t = 0.0;
    while (t < 0.7) {
        engine->step(kFrame);
        // Readings and time both begin at the stop, so the 0.7 seconds cover the count-up
        // whichever frame the wheel stops on.
        if (!wheel->isStarted) {
            shown.push_back(std::stoi(counter()));
            t += kFrame;
        }
    }
    // The profile starts with 10000 coins, so whatever lies above that is the prize.
    const int prize = coins() - 10000;
    ASSERT_GE(shown.size(), 2U);
    // Seen after the frame it started in, the count has run one frame from 0.
    EXPECT_LE(shown.front(),
              static_cast<int>(prize * kFrame / FortuneWheelManager::kCountUpSeconds));
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GE(shown[i], shown[i - 1]) << "frame " << i;
    }
    // Half a second is 15 frames at this rate, and one more allows for the frame in which the
    // count starts.
    const std::size_t halfSecond = static_cast<std::size_t>(0.5 / kFrame) + 1;
    ASSERT_GT(shown.size(), halfSecond);
    EXPECT_EQ(shown[halfSecond], prize);
    EXPECT_EQ(shown.back(), prize);
}

TEST_F(FortuneWheelManagerTest, AVideoSpinAfterTodaysSpinTurnsAgainAndMarksTodayAgain) {
    open();
    wheel->TurnWheel();
    run(4.2);
    const int afterFirst = coins();
    FortuneWheelManager::AvailSpin(wheelRun);
    EXPECT_TRUE(canSpin());
    // Replaces the first spin's mark with another day, since a 24 left in place would not show
    // whether the second turn wrote it again.
    store.setInt("LastDaySpinn", 3);
    wheel->TurnWheel();
    EXPECT_EQ(store.getInt("LastDaySpinn"), 24);
    run(4.2);
    EXPECT_GT(coins(), afterFirst);
    EXPECT_EQ(rewardRows(store), 2);
    EXPECT_FALSE(canSpin());
}

TEST_F(FortuneWheelManagerTest, AVideoSpinDuringASpinWaitsForTheWheelToStop) {
    open();
    wheel->TurnWheel();
    run(1.0);
    FortuneWheelManager::AvailSpin(wheelRun);
    EXPECT_FALSE(canSpin()) << "a second spin would overwrite the first one's prize";
    const float final = wheel->finalAngle;
    // A call during a turn must change nothing: a new draw would move the final angle away from
    // the prize already stored.
    wheel->TurnWheel();
    EXPECT_EQ(wheel->finalAngle, final);
    run(3.2);
    // The grant made during the turn was held back, not lost, and shows once the wheel has
    // stopped.
    EXPECT_TRUE(canSpin());
    EXPECT_EQ(rewardRows(store), 1);
}

TEST_F(FortuneWheelManagerTest, AVideoSpinLeftUnusedIsGoneWhenTheWheelOpensAgainTheSameDay) {
    open();
    wheel->TurnWheel();
    run(4.2);
    FortuneWheelManager::AvailSpin(wheelRun);
    // The run state outlives the screen, but an unused grant does not carry over to the new wheel;
    // the day's mark decides again.
    reopen();
    EXPECT_FALSE(canSpin());
}

TEST_F(FortuneWheelManagerTest, AClockMovedToANewDayBringsTheSpinBackWhenAsked) {
    open();
    wheel->TurnWheel();
    run(4.2);
    clock.set({2026, 12, 25, 9, 0, 0, 0, 60});
    // The wheel does not follow the clock by itself; the button changes only when availability is
    // worked out again.
    EXPECT_FALSE(canSpin()) << "nothing asked yet";
    wheel->refreshAvailability();
    EXPECT_TRUE(canSpin());
    EXPECT_TRUE(FortuneWheelManager::spinWaiting(wheelRun));
}

TEST_F(FortuneWheelManagerTest, ASpinTheStoreCannotKeepDoesNotStartAndSpendsNothing) {
    open();
    // The prize and the day must be stored before the wheel turns, so a failed write has to refuse
    // the spin and leave the button on.
    store.failWrites(StoreFailure::DiskFull);
    wheel->TurnWheel();
    EXPECT_FALSE(wheel->isStarted);
    EXPECT_TRUE(canSpin());
    store.failWrites(StoreFailure::None);
    EXPECT_EQ(store.getInt("LastDaySpinn"), 0);
    EXPECT_FALSE(store.hasKey(WheelPrize::PENDING));
    EXPECT_EQ(coins(), 10000);
    wheel->TurnWheel();
    EXPECT_TRUE(wheel->isStarted);
}

TEST_F(FortuneWheelManagerTest, APrizeTheStoreCannotPayWaitsAndIsPaidOnceOnTheNextOpening) {
    open();
    wheel->TurnWheel();
    const int prize = store.getInt(WheelPrize::PENDING);
    run(3.9);
    // Writes begin to fail only after the start has stored the prize and just before the stop, so
    // it is the payment alone that fails.
    store.failWrites(StoreFailure::DiskFull);
    run(0.2);
    store.failWrites(StoreFailure::None);
    EXPECT_EQ(coins(), 10000);
    EXPECT_EQ(store.getInt(WheelPrize::PENDING), prize);
    reopen();
    EXPECT_EQ(coins(), 10000 + prize);
    // The first reopening pays and clears the waiting prize; the second finds nothing left to pay.
    reopen();
    EXPECT_EQ(coins(), 10000 + prize);
    EXPECT_EQ(rewardRows(store), 1);
}

TEST_F(FortuneWheelManagerTest, LeavingTheScreenMidSpinPaysAtOnce) {
    open();
    wheel->TurnWheel();
    const int prize = store.getInt(WheelPrize::PENDING);
    run(1.0);
    // Three seconds of the turn remain, so the payment comes from closing and reopening the screen
    // and not from the stop.
    reopen();
    EXPECT_EQ(coins(), 10000 + prize);
    EXPECT_FALSE(store.hasKey(WheelPrize::PENDING));
    EXPECT_FALSE(canSpin());
    EXPECT_EQ(rewardRows(store), 1);
}

TEST_F(FortuneWheelManagerTest, AWaitingValueThatIsNoPrizeIsDroppedAndPaysNothing) {
    // None of these is an amount on the wheel; 501 shows that being close to a real prize is not
    // enough.
    for (int bad : {999999, -500, 0, 501}) {
        store.setInt(WheelPrize::PENDING, bad);
        ASSERT_EQ(WheelPrize::settle(), 0) << bad;
        EXPECT_FALSE(store.hasKey(WheelPrize::PENDING)) << bad;
    }
    // 700 is a real prize, but here it is stored as text and not as a number, so it must not pay
    // either.
    store.setString(WheelPrize::PENDING, "700");
    EXPECT_EQ(WheelPrize::settle(), 0);
    EXPECT_TRUE(Log::capturedContains("Spinner prize dropped"));
    // No screen was opened in this test, so no starting coins were given and the balance must
    // still read 0.
    EXPECT_EQ(store.getInt("coins"), 0);
    EXPECT_EQ(rewardRows(store), 0);
}

}  // namespace
}  // namespace th::test
