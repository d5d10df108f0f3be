// The times of coin movements as the statistics show them: read from the ledger, told locally.
#include "displays/LedgerTime.h"

#include <gtest/gtest.h>

#include <string>

namespace th {
namespace {

// Runs a table of ledger times through LedgerTime, each with a zone offset in minutes. Each row
// checks shortText against the expected text, and checks that parse gives a value exactly when
// that text is not empty. A row with an empty text therefore says that both refuse the input, be
// it the time or the offset that is wrong. The row's name ends up in the test's name, so it must
// be unique and hold only letters and digits.
struct TimeCase {
    const char* name;
    const char* utc;
    int offsetMinutes;
    const char* shown;  // empty: not a ledger time
};

class LedgerTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(LedgerTimeTest, ALedgerTimeReadsInThePlayersZoneOrNotAtAll) {
    const TimeCase& c = GetParam();
    EXPECT_EQ(LedgerTime::shortText(c.utc, c.offsetMinutes), c.shown);
    // Made a std::string so that the characters are compared; two bare char pointers would compare
    // addresses.
    EXPECT_EQ(LedgerTime::parse(c.utc, c.offsetMinutes).has_value(), std::string(c.shown) != "");
}

// 20:00 plus 330 minutes is 01:30 the next day, and 02:00 less 300 minutes is 21:00 the day
// before. Seconds are dropped, not rounded: 08:04:59 shows as 08:04.
INSTANTIATE_TEST_SUITE_P(
    Times, LedgerTimeTest,
    ::testing::Values(TimeCase{"Milliseconds", "2026-12-24T08:14:33.120Z", 0, "24 Dec 08:14"},
                      TimeCase{"WholeSeconds", "2026-12-24T08:04:59Z", 0, "24 Dec 08:04"},
                      TimeCase{"EastOverMidnight", "2026-12-24T20:00:00Z", 330, "25 Dec 01:30"},
                      TimeCase{"WestIntoTheOldYear", "2027-01-01T02:00:00.5Z", -300,
                               "31 Dec 21:00"},
                      TimeCase{"LeapDay", "2028-02-29T12:00:00Z", 0, "29 Feb 12:00"},
                      TimeCase{"NoSuchDay", "2026-02-30T12:00:00Z", 0, ""},
                      TimeCase{"NoSuchMonth", "2026-13-01T12:00:00Z", 0, ""},
                      TimeCase{"NoSuchHour", "2026-12-24T24:00:00Z", 0, ""},
                      TimeCase{"NoZone", "2026-12-24T08:14:33", 0, ""},
                      TimeCase{"ASpaceForTheT", "2026-12-24 08:14:33Z", 0, ""},
                      TimeCase{"ALetterInTheFraction", "2026-12-24T08:14:33.1a0Z", 0, ""},
                      TimeCase{"AnEmptyFraction", "2026-12-24T08:14:33.Z", 0, ""},
                      TimeCase{"SomethingAfterTheZone", "2026-12-24T08:14:33ZZ", 0, ""},
                      TimeCase{"ASignInTheYear", "-026-12-24T08:14:33Z", 0, ""},
                      TimeCase{"Empty", "", 0, ""},
                      TimeCase{"AZoneOffTheMap", "2026-12-24T08:14:33Z", 24 * 60, ""}),
    [](const ::testing::TestParamInfo<TimeCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace th
