// The device clock a run sets and a script moves: it runs on from where it was put.
#include "platform/AdjustableLocalClock.h"

#include <gtest/gtest.h>

#include "platform/DateTimeText.h"

namespace th {
namespace {

// Drives the clock from a source moment held by the fixture, so time moves when a test changes it
// and not by itself.
LocalDateTime at(std::string_view text) {
    return DateTimeText::parse(text).value();
}

class AdjustableLocalClockTest : public ::testing::Test {
  protected:
    LocalDateTime source = at("2026-12-24T08:00:00.0000000+00:00");
    // The lambda reads the member at each call, so assigning source later moves the clock.
    AdjustableLocalClock clock{[this] { return source; }};
};

TEST_F(AdjustableLocalClockTest, ReadsTheSourceUntilSet) {
    EXPECT_EQ(clock.now(), source);
}

TEST_F(AdjustableLocalClockTest, SetRunsOnFromTheGivenMomentInItsZone) {
    clock.setNow(at("2027-03-05T09:59:00.0000000+05:30"));
    EXPECT_EQ(DateTimeText::format(clock.now()), "2027-03-05T09:59:00.0000000+05:30");
    // 09:59:00 plus 90 seconds is 10:00:30, still at +05:30 though the source is at +00:00.
    source = source.plus(std::chrono::seconds(90));
    EXPECT_EQ(DateTimeText::format(clock.now()), "2027-03-05T10:00:30.0000000+05:30");
}

TEST_F(AdjustableLocalClockTest, ShiftMovesBothWaysAcrossMidnight) {
    clock.shift(std::chrono::hours(16) + std::chrono::minutes(30));
    EXPECT_EQ(DateTimeText::format(clock.now()), "2026-12-25T00:30:00.0000000+00:00");
    // Shifts add up: 16.5 - 25 = -8.5 hours, and 08:00 less 8.5 hours is 23:30 the day before.
    clock.shift(-std::chrono::hours(25));
    EXPECT_EQ(DateTimeText::format(clock.now()), "2026-12-23T23:30:00.0000000+00:00");
}

}  // namespace
}  // namespace th
