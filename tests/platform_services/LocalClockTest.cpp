// Local date-time arithmetic across offsets and calendar edges, and the clocks behind it.
#include "platform/LocalClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace th {
namespace {

using namespace std::chrono;

// Checks date-time values that carry their own offset, and the two clocks that supply them.
// Arithmetic goes through the instant, which is local time minus offset, so values with different
// offsets can be compared and subtracted. The fixed clock moves only when told to, while the
// system clock is read under time zones set through the environment.
TEST(LocalDateTime, InstantIsTheLocalTimeMinusTheOffset) {
    const LocalDateTime india{2026, 3, 5, 9, 7, 3, 1234567, 330};
    // 09:07:03 minus 5 h 30 min is 03:37:03 UTC. Read at -300 minutes, the same instant becomes
    // 22:37:03 on the day before.
    EXPECT_EQ(india.toInstant(),
              Instant{sys_days{2026y / 3 / 5}} + 3h + 37min + 3s + Ticks{1234567});
    EXPECT_EQ(LocalDateTime::fromInstant(india.toInstant(), 330), india);
    // The same moment seen from New York in winter.
    EXPECT_EQ(LocalDateTime::fromInstant(india.toInstant(), -300),
              (LocalDateTime{2026, 3, 4, 22, 37, 3, 1234567, -300}));
}

// One step of whole hours, negative for going back. The expected result keeps the offset of the
// start.
struct Step {
    const char* name;
    LocalDateTime from;
    int hours;
    LocalDateTime to;
};

class LocalDateTimeSteps : public ::testing::TestWithParam<Step> {};

TEST_P(LocalDateTimeSteps, AddingHoursCrossesCalendarEdges) {
    const auto& [name, from, hours, to] = GetParam();
    EXPECT_EQ(from.plusHours(hours), to);
    // Checks the inverse as well: the difference must give back the same signed number of hours.
    EXPECT_DOUBLE_EQ(to.hoursSince(from), hours);
}

// 2024 has a 29 February and 2026 does not, so the same hour added on the 28th lands on different
// dates. In the New Year row 25 hours from 23:00 reach midnight on 2 January, and the 7 ticks
// survive. The last row goes to instants before 1970, where the count is negative.
INSTANTIATE_TEST_SUITE_P(
    Edges, LocalDateTimeSteps,
    ::testing::Values(
        Step{"LeapDay", {2024, 2, 28, 23, 30, 0, 0, 0}, 1, {2024, 2, 29, 0, 30, 0, 0, 0}},
        Step{"EndOfFebruary", {2026, 2, 28, 23, 30, 0, 0, 60}, 1, {2026, 3, 1, 0, 30, 0, 0, 60}},
        Step{"NewYear", {2026, 12, 31, 23, 0, 0, 7, 330}, 25, {2027, 1, 2, 0, 0, 0, 7, 330}},
        Step{"BackIntoLastYear",
             {2026, 1, 1, 0, 15, 0, 0, -300},
             -1,
             {2025, 12, 31, 23, 15, 0, 0, -300}},
        Step{"BeforeTheEpoch", {1970, 1, 1, 0, 0, 0, 0, 0}, -48, {1969, 12, 30, 0, 0, 0, 0, 0}}),
    [](const auto& step) { return std::string(step.param.name); });

TEST(LocalDateTime, DifferencesCountRealTimeAcrossOffsets) {
    const LocalDateTime berlin{2026, 6, 1, 10, 0, 0, 0, 120};
    const LocalDateTime london{2026, 6, 1, 9, 0, 0, 0, 60};
    // 10:00 at +120 minutes and 09:00 at +60 are both 08:00 UTC, so the difference is zero
    // although the local times differ.
    EXPECT_EQ(berlin.since(london), Ticks{0});
    const LocalDateTime later{2026, 6, 2, 9, 59, 30, 5000000, 60};
    EXPECT_DOUBLE_EQ(later.secondsSince(berlin), 24 * 3600.0 + 59 * 60 + 30.5);
    EXPECT_DOUBLE_EQ(berlin.secondsSince(later), -(24 * 3600.0 + 59 * 60 + 30.5));
    // The difference is just under -25 hours, and duration_cast cuts towards zero, which gives -24
    // and not -25.
    EXPECT_EQ(duration_cast<hours>(berlin.since(later)).count(), -24);
}

TEST(FixedLocalClock, StandsStillUntilSetOrAdvanced) {
    FixedLocalClock clock({2026, 1, 31, 23, 0, 0, 0, 0});
    EXPECT_EQ(clock.dayOfMonth(), 31);
    // 23:00 on 31 January plus 90 minutes is 00:30 on 1 February, so the day of the month has to
    // be worked out from the moved time.
    clock.advance(90min);
    EXPECT_EQ(clock.now(), (LocalDateTime{2026, 2, 1, 0, 30, 0, 0, 0}));
    EXPECT_EQ(clock.dayOfMonth(), 1);
    clock.set({2026, 3, 5, 9, 7, 3, 0, 330});
    EXPECT_EQ(clock.dayOfMonth(), 5);
}

// Runs with TZ set to a POSIX zone rule, so no zone files are needed.
class SystemLocalClockZone : public ::testing::Test {
  protected:
    // Restores the variable, or removes it if it was not set before, and then calls tzset so that
    // the C library drops the zone of the test.
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    void useZone(const char* rule) {
        setenv("TZ", rule, 1);
        tzset();
    }
    // Filled when the fixture is constructed, before the test body changes the zone. It holds a
    // copy because setenv may invalidate the pointer from getenv.
    std::optional<std::string> saved_ =
        std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

TEST_F(SystemLocalClockZone, ReadsTheZoneOffsetAndTheRealTime) {
    // POSIX rules count the offset westwards, so IST-5:30 lies east of UTC and gives +330, while
    // EST+5 gives -300. No rule names a summer time, so the offsets hold on any date.
    for (const auto& [rule, offset] :
         {std::pair{"IST-5:30", 330}, std::pair{"EST+5", -300}, std::pair{"UTC0", 0}}) {
        useZone(rule);
        const LocalDateTime now = SystemLocalClock{}.now();
        EXPECT_TRUE(now.isValid());
        EXPECT_EQ(now.offsetMinutes, offset) << rule;
        // The two clock readings are taken one after the other, so a gap under 60 seconds is
        // allowed. An instant off by either non-zero offset would miss by hours.
        const auto gap = now.toInstant() - floor<Ticks>(system_clock::now());
        EXPECT_LT(abs(duration_cast<seconds>(gap).count()), 60) << rule;
    }
}

}  // namespace
}  // namespace th
