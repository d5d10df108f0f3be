// A new day for daily rewards is a new local date, also on the same day of a later month.
#include "rewards/DayMark.h"

#include <gtest/gtest.h>

#include "platform/MemorySettingsStore.h"

namespace th {
namespace {

// Checks how a day's mark is written to a settings store and compared with a given local time.
// Marking stores the day of the month as a number under the first key and the whole date as text
// under the second, and later times are then tested against both. Times are at noon unless a test
// names an hour.
constexpr DayMark kMark{"LastDaySpinn", "LastDateSpin"};

LocalDateTime on(int year, int month, int day, int hour = 12) {
    LocalDateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    return t;
}

TEST(DayMark, NothingMarkedIsANewDay) {
    MemorySettingsStore store;
    EXPECT_TRUE(kMark.isNewDay(store, on(2026, 12, 24)));
}

TEST(DayMark, TheSameDateIsNotNewAtAnyHour) {
    MemorySettingsStore store;
    kMark.mark(store, on(2026, 12, 24, 0));
    EXPECT_FALSE(kMark.isNewDay(store, on(2026, 12, 24, 23)));
    EXPECT_EQ(store.getInt("LastDaySpinn"), 24);
    EXPECT_EQ(store.getString("LastDateSpin"), "2026-12-24");
}

TEST(DayMark, TheSameDayOfALaterMonthOrYearIsNew) {
    MemorySettingsStore store;
    kMark.mark(store, on(2026, 11, 24));
    EXPECT_TRUE(kMark.isNewDay(store, on(2026, 12, 24)));
    kMark.mark(store, on(2026, 12, 24));
    EXPECT_TRUE(kMark.isNewDay(store, on(2027, 12, 24)));
}

// With no date text stored, only the day number can be compared, so 24 December counts as already
// marked by a bare 24.
TEST(DayMark, AStoreWithOnlyTheDayOfTheMonthComparesThat) {
    MemorySettingsStore store;
    store.setInt("LastDaySpinn", 24);
    EXPECT_FALSE(kMark.isNewDay(store, on(2026, 12, 24)));
    EXPECT_TRUE(kMark.isNewDay(store, on(2026, 12, 25)));
}

TEST(DayMark, DateTextIsDigitsInOneLayout) {
    EXPECT_EQ(DayMark::dateText(on(987, 3, 5)), "0987-03-05");
}

}  // namespace
}  // namespace th
