// The login calendar's rules: the day that may be claimed after a gap, and the countdown's text.
#include "rewards/DailyRewardRules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "platform/DateTimeText.h"

namespace th {
namespace {

using namespace std::chrono_literals;

// Checks the login calendar against fixed time texts, so no result depends on the real clock.
// DailyRewardRules::check weighs the last claim against a given now and yields an outcome, the day
// on offer and the last day to go on from; dueText turns that into the line shown to the player.
// The remaining tests take the helpers one by one: the clock shifted by debug hours, the time left
// and its formatting.
constexpr int kDays = 7;
// The moment most gaps are measured from; the next day opens 24 hours later and the streak is lost
// after 48.
constexpr const char* kClaimedAtTen = "2026-03-05T10:00:00.0000000+00:00";

// value() throws when a text does not parse, so a mistyped time fails its test at once.
LocalDateTime at(const char* text) {
    return DateTimeText::parse(text).value();
}

// One stored state and a clock, with what the check must make of them. An availableReward of 0
// means nothing can be claimed, and lastRewardAfter is the stored day after correction.
struct Gap {
    const char* name;
    const char* lastRewardTime;
    int lastReward;
    const char* now;
    int debugHours;
    CalendarCheck::Outcome outcome;
    int availableReward;
    int lastRewardAfter;
    const char* due;
};

void PrintTo(const Gap& g, std::ostream* os) {
    *os << g.name;
}

class CalendarGaps : public ::testing::TestWithParam<Gap> {};

TEST_P(CalendarGaps, OfferTheDayTheStreakHasReached) {
    const Gap& g = GetParam();
    const CalendarCheck check =
        DailyRewardRules::check(g.lastRewardTime, g.lastReward, kDays, at(g.now), g.debugHours);
    EXPECT_EQ(check.outcome, g.outcome);
    EXPECT_EQ(check.availableReward, g.availableReward);
    EXPECT_EQ(check.lastReward, g.lastRewardAfter);
    // Gets the same clock and debug hours as the check, so that the countdown agrees with the
    // outcome.
    EXPECT_EQ(DailyRewardRules::dueText(check, at(g.now), g.debugHours), g.due);
}

using O = CalendarCheck::Outcome;
constexpr const char* kClaim = "You can claim your reward!";

// From 24 hours up to just under 48 the streak moves on; at 48 it restarts at day 1. A clock set
// back counts by its distance: 25 hours behind is a day's gap, while 6 hours behind leaves 24 + 6
// = 30 hours to wait. 15:30 at +05:30 is 10:00 UTC, and 11:00 plus 23 debug hours is exactly a day
// after the claim. A stored day of 9 is treated as a finished calendar, and -4 as day 0.
INSTANTIATE_TEST_SUITE_P(
    Days, CalendarGaps,
    ::testing::Values(Gap{"never claimed", "", 0, "2026-03-05T10:00:00.0000000+00:00", 0,
                          O::NeverClaimed, 1, 0, kClaim},
                      Gap{"a minute short of a day", kClaimedAtTen, 1,
                          "2026-03-06T09:59:00.0000000+00:00", 0, O::TooSoon, 0, 1,
                          "Come back in 00:01:00 for your next reward"},
                      Gap{"just claimed", kClaimedAtTen, 1, "2026-03-05T10:00:00.0000000+00:00", 0,
                          O::TooSoon, 0, 1, "Come back in 24:00:00 for your next reward"},
                      Gap{"a day on", kClaimedAtTen, 1, "2026-03-06T10:00:00.0000000+00:00", 0,
                          O::NextDay, 2, 1, kClaim},
                      Gap{"a second short of two days", kClaimedAtTen, 3,
                          "2026-03-07T09:59:59.0000000+00:00", 0, O::NextDay, 4, 3, kClaim},
                      Gap{"two days away", kClaimedAtTen, 3, "2026-03-07T10:00:00.0000000+00:00", 0,
                          O::Reset, 1, 0, kClaim},
                      Gap{"after the last day", kClaimedAtTen, 7,
                          "2026-03-06T12:00:00.0000000+00:00", 0, O::CycleComplete, 1, 0, kClaim},
                      Gap{"clock set back a day", kClaimedAtTen, 2,
                          "2026-03-04T09:00:00.0000000+00:00", 0, O::NextDay, 3, 2, kClaim},
                      Gap{"clock set back six hours", kClaimedAtTen, 2,
                          "2026-03-05T04:00:00.0000000+00:00", 0, O::TooSoon, 0, 2,
                          "Come back in 30:00:00 for your next reward"},
                      Gap{"the same moment in another zone", "2026-03-05T15:30:00.0000000+05:30", 1,
                          "2026-03-06T09:59:30.0000000+00:00", 0, O::TooSoon, 0, 1,
                          "Come back in 00:00:30 for your next reward"},
                      Gap{"the debug hours move the clock", kClaimedAtTen, 1,
                          "2026-03-05T11:00:00.0000000+00:00", 23, O::NextDay, 2, 1, kClaim},
                      Gap{"a stored day past the calendar", kClaimedAtTen, 9,
                          "2026-03-06T11:00:00.0000000+00:00", 0, O::CycleComplete, 1, 0, kClaim},
                      Gap{"a stored day below 0", kClaimedAtTen, -4,
                          "2026-03-06T11:00:00.0000000+00:00", 0, O::NextDay, 1, 0, kClaim},
                      Gap{"an unreadable claim time", "yesterday", 4,
                          "2026-03-06T11:00:00.0000000+00:00", 0, O::Unreadable, 1, 0, kClaim}));

TEST(CalendarRules, LogsTheWholeHoursSinceTheClaimTruncatedTowardsZero) {
    EXPECT_EQ(
        DailyRewardRules::check(kClaimedAtTen, 1, kDays, at("2026-03-06T09:59:00.0000000+00:00"), 0)
            .hoursAgo,
        23);
    // 04:30 is five and a half hours before the claim; rounding down would give -6.
    EXPECT_EQ(
        DailyRewardRules::check(kClaimedAtTen, 1, kDays, at("2026-03-05T04:30:00.0000000+00:00"), 0)
            .hoursAgo,
        -5);
}

TEST(CalendarRules, NoAuthoredDaysOfferNothing) {
    const CalendarCheck check =
        DailyRewardRules::check("", 0, 0, at("2026-03-05T10:00:00.0000000+00:00"), 0);
    // A player who never claimed is normally offered day 1, but a calendar without days has none
    // to give.
    EXPECT_EQ(check.availableReward, 0);
}

TEST(CalendarRules, DebugHoursThatLeaveTheCalendarKeepTheClock) {
    const LocalDateTime late = at("9999-12-31T20:00:00.0000000+00:00");
    // 20:00 plus 10 hours would pass the end of year 9999, so the shift is dropped altogether and
    // not cut short.
    EXPECT_EQ(DailyRewardRules::shiftedNow(late, 10), late);
    EXPECT_EQ(DailyRewardRules::shiftedNow(late, -3).hour, 17);
    // Far past the clamp, and no overflow on the way.
    EXPECT_EQ(DailyRewardRules::shiftedNow(late, 2'000'000'000), late);
}

TEST(CalendarRules, TimeLeftIsADayAfterTheClaimLessTheClock) {
    const LocalDateTime claimed = at(kClaimedAtTen);
    EXPECT_EQ(DailyRewardRules::timeLeft(claimed, at("2026-03-06T09:59:00.0000000+00:00"), 0), 60s);
    // Not held at 0 once the wait is over; formattedTime is what shows a negative span as zeros.
    EXPECT_EQ(DailyRewardRules::timeLeft(claimed, at("2026-03-06T10:00:01.0000000+00:00"), 0), -1s);
    // Debug hours count as time passed, so 2 of them shorten the 24 hours to 22.
    EXPECT_EQ(DailyRewardRules::timeLeft(claimed, at("2026-03-05T10:00:00.0000000+00:00"), 2), 22h);
}

struct Span {
    Ticks span;
    const char* text;
};

class CountdownText : public ::testing::TestWithParam<Span> {};

TEST_P(CountdownText, ShowsHoursMinutesAndSecondsInTwoDigits) {
    EXPECT_EQ(DailyRewardRules::formattedTime(GetParam().span), GetParam().text);
}

// Hours are not carried over into days, so 30 hours shows as 30.
INSTANTIATE_TEST_SUITE_P(Spans, CountdownText,
                         ::testing::Values(Span{Ticks{0}, "00:00:00"}, Span{59s, "00:00:59"},
                                           Span{60s, "00:01:00"},
                                           // A part of a second is not a second yet.
                                           Span{60s - Ticks{1}, "00:00:59"},
                                           Span{23h + 59min + 59s, "23:59:59"},
                                           Span{30h + 5s, "30:00:05"}, Span{-5s, "00:00:00"}));

}  // namespace
}  // namespace th
