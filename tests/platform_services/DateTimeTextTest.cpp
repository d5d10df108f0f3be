// The round-trip text: exact layout both ways, and clean refusal of anything else.
#include "platform/DateTimeText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <regex>
#include <string>

namespace th {
namespace {

// Tests a fixed text layout for a local date and time, in both directions, and a shorter UTC
// stamp. Each RoundTrip pairs a moment with its exact text, and one test formats the first and
// parses the second, so the two directions are held to the same pair. A second table lists texts
// that parse must refuse. The last test takes a real stamp from the clock and reads it back by two
// independent ways.
struct RoundTrip {
    LocalDateTime moment;
    const char* text;
};

class DateTimeTextRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(DateTimeTextRoundTrip, FormatsAndParsesBackExactly) {
    const auto& [moment, text] = GetParam();
    EXPECT_EQ(DateTimeText::format(moment), text);
    const auto parsed = DateTimeText::parse(text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, moment);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, DateTimeTextRoundTrip,
    ::testing::Values(
        RoundTrip{{2026, 3, 5, 9, 7, 3, 1234567, 330}, "2026-03-05T09:07:03.1234567+05:30"},
        RoundTrip{{1999, 12, 31, 23, 59, 59, 9999999, -300}, "1999-12-31T23:59:59.9999999-05:00"},
        RoundTrip{{2024, 2, 29, 0, 0, 0, 0, 0}, "2024-02-29T00:00:00.0000000+00:00"},
        RoundTrip{{2026, 7, 1, 12, 0, 0, 5, -570}, "2026-07-01T12:00:00.0000005-09:30"},
        RoundTrip{{2000, 2, 29, 1, 2, 3, 400, 765}, "2000-02-29T01:02:03.0000400+12:45"},
        RoundTrip{{1, 1, 1, 0, 0, 0, 0, 840}, "0001-01-01T00:00:00.0000000+14:00"},
        RoundTrip{{9999, 12, 31, 23, 59, 59, 9999999, -840}, "9999-12-31T23:59:59.9999999-14:00"}));

// Not a row of the table above, because it works one way only: an offset of 0 is written as
// +00:00.
TEST(DateTimeText, NegativeZeroOffsetReadsAsUtc) {
    const auto parsed = DateTimeText::parse("2026-03-05T09:07:03.1234567-00:00");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->offsetMinutes, 0);
}

class DateTimeTextMalformed : public ::testing::TestWithParam<std::string> {};

TEST_P(DateTimeTextMalformed, IsRefused) {
    EXPECT_FALSE(DateTimeText::parse(GetParam()));
}

// Some rows have the right length of 33 and must fail for another reason: "2026-3-05" makes up for
// its missing zero with an extra digit at the end, and the last row ends in a zero byte. Others
// have the right form but no such date, such as 29 February in 1900, which is no leap year
// although 2000 is. Offsets stop at 14:00, so 14:01 is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateTimeTextMalformed,
    ::testing::Values("", "2026-03-05", "2026-03-05T09:07:03.1234567+05:3",
                      "2026-03-05T09:07:03.1234567+05:30 ", "2026-03-05T09:07:03.1234567+05:30Z",
                      " 2026-03-05T09:07:03.1234567+05:30", "2026-03-05T09:07:03.123456+05:30",
                      "2026-03-05T09:07:03.12345678+05:30", "2026-03-05T09:07:03.1234567Z",
                      "2026-03-05 09:07:03.1234567+05:30", "2026/03/05T09:07:03.1234567+05:30",
                      "2026-03-05T09.07.03.1234567+05:30", "2026-03-05T09:07:03,1234567+05:30",
                      "2O26-03-05T09:07:03.1234567+05:30", "2026-03-05T09:07:03.12345x7+05:30",
                      "2026-3-05T09:07:03.1234567+05:300", "+026-03-05T09:07:03.1234567+05:30",
                      "0000-03-05T09:07:03.1234567+05:30", "2026-00-05T09:07:03.1234567+05:30",
                      "2026-13-05T09:07:03.1234567+05:30", "2026-03-00T09:07:03.1234567+05:30",
                      "2026-03-32T09:07:03.1234567+05:30", "2026-02-30T09:07:03.1234567+05:30",
                      "2025-02-29T09:07:03.1234567+05:30", "1900-02-29T09:07:03.1234567+05:30",
                      "2026-04-31T09:07:03.1234567+05:30", "2026-03-05T24:00:00.0000000+05:30",
                      "2026-03-05T09:60:03.1234567+05:30", "2026-03-05T09:07:60.1234567+05:30",
                      "2026-03-05T09:07:03.1234567+15:00", "2026-03-05T09:07:03.1234567+14:01",
                      "2026-03-05T09:07:03.1234567+05:60", "2026-03-05T09:07:03.1234567*05:30",
                      "2026-03-05T09:07:03.1234567+0530", "2026-03-05T09:07:03.1234567+05:-1",
                      std::string("2026-03-05T09:07:03.1234567+05:3\0", 33)));

// The ledger's stamp: UTC to the second in one fixed layout, read back as the moment it was
// taken.
TEST(DateTimeTextStamp, TheLedgerStampIsTheSystemClocksUtcSecond) {
    // Read on the clock the stamp reads: time() may use a coarser clock that is still in the
    // last second when the stamp has already turned.
    const auto systemSecond = [] {
        return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    };
    // The clock is read on both sides of the stamp, so the test also holds when the second turns
    // in between.
    const std::time_t before = systemSecond();
    const std::string stamp = DateTimeText::utcStampNow();
    const std::time_t after = systemSecond();
    // The shape is checked first, because strptime is less strict and would also take fields with
    // fewer digits.
    ASSERT_TRUE(std::regex_match(stamp, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)"))) << stamp;
    // Zeroed because strptime need not set the fields that the format does not mention.
    std::tm parts{};
    ASSERT_NE(strptime(stamp.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts), nullptr);
    // timegm takes the parts as UTC. mktime would read them in the machine's own time zone and
    // shift the result.
    const std::time_t read = timegm(&parts);
    EXPECT_GE(read, before);
    EXPECT_LE(read, after);
    // Our own reader has to agree with strptime on the same text.
    const std::optional<LocalDateTime> parsed = DateTimeText::parseUtcStamp(stamp);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->hour, parts.tm_hour);
    EXPECT_EQ(parsed->second, parts.tm_sec);
}

}  // namespace
}  // namespace th
