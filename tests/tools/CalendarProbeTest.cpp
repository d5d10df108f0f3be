// The rules probe's calendar op: the login calendar's day and due line, and its bad requests.
#include "tools/rules/ProbeLine.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

namespace th {
namespace {

// Sends calendar requests through answerLine in two parameterized suites. The first pairs a
// request with its full answer and compares them as JSON, so key order and spacing do not matter.
// The second looks for a piece of text inside the error field. The current time travels in the
// request, so the expected countdowns do not depend on the machine's clock.
struct Question {
    const char* request;
    const char* answer;
};

// GoogleTest finds this overload through the parameter's namespace and prints the request when a
// case fails, in place of the struct's raw bytes.
void PrintTo(const Question& q, std::ostream* os) {
    *os << q.request;
}

class CalendarProbeAnswers : public ::testing::TestWithParam<Question> {};

TEST_P(CalendarProbeAnswers, ComeFromTheCalendarsRules) {
    EXPECT_EQ(nlohmann::json::parse(answerLine(GetParam().request)),
              nlohmann::json::parse(GetParam().answer));
}

// With the last claim at 10:00 on 5 March, 09:59 the next day leaves 00:01:00 to wait, and 10:00
// sharp opens reward 2. After 48 hours the run starts over: reward 1 is offered and lastReward
// comes back as 0, as it also does after day 7 of 7. A clock 26 hours behind the claim still opens
// the next reward. In the last row debugHours of -2 cancels the two hours since the claim, so the
// full 24:00:00 remains.
INSTANTIATE_TEST_SUITE_P(
    Days, CalendarProbeAnswers,
    ::testing::Values(
        Question{
            R"({"op":"calendar","lastRewardTime":"","lastReward":0,"days":7,"now":"2026-03-05T10:00:00.0000000+00:00","debugHours":0})",
            R"({"availableReward":1,"lastReward":0,"textTimeDue":"You can claim your reward!"})"},
        Question{
            R"({"op":"calendar","lastRewardTime":"2026-03-05T10:00:00.0000000+00:00","lastReward":1,"days":7,"now":"2026-03-06T09:59:00.0000000+00:00","debugHours":0})",
            R"({"availableReward":0,"lastReward":1,"textTimeDue":"Come back in 00:01:00 for your next reward"})"},
        Question{
            R"({"op":"calendar","lastRewardTime":"2026-03-05T10:00:00.0000000+00:00","lastReward":1,"days":7,"now":"2026-03-06T10:00:00.0000000+00:00","debugHours":0})",
            R"({"availableReward":2,"lastReward":1,"textTimeDue":"You can claim your reward!"})"},
        Question{
            R"({"op":"calendar","lastRewardTime":"2026-03-05T10:00:00.0000000+00:00","lastReward":4,"days":7,"now":"2026-03-07T10:00:00.0000000+00:00","debugHours":0})",
            R"({"availableReward":1,"lastReward":0,"textTimeDue":"You can claim your reward!"})"},
        Question{
            R"({"op":"calendar","lastRewardTime":"2026-03-05T10:00:00.0000000+00:00","lastReward":7,"days":7,"now":"2026-03-06T10:30:00.0000000+00:00","debugHours":0})",
            R"({"availableReward":1,"lastReward":0,"textTimeDue":"You can claim your reward!"})"},
        Question{
            R"({"op":"calendar","lastRewardTime":"2026-03-05T10:00:00.0000000+00:00","lastReward":2,"days":7,"now":"2026-03-04T08:00:00.0000000+00:00","debugHours":0})",
            R"({"availableReward":3,"lastReward":2,"textTimeDue":"You can claim your reward!"})"},
        Question{
            R"({"op":"calendar","lastRewardTime":"2026-03-05T10:00:00.0000000+00:00","lastReward":1,"days":7,"now":"2026-03-05T12:00:00.0000000+00:00","debugHours":-2})",
            R"({"availableReward":0,"lastReward":1,"textTimeDue":"Come back in 24:00:00 for your next reward"})"}));

struct Refusal {
    const char* request;
    const char* error;
};

// Overloaded for this struct too, so a failed refusal is listed by its request.
void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.request;
}

class CalendarProbeErrors : public ::testing::TestWithParam<Refusal> {};

TEST_P(CalendarProbeErrors, NameTheBadField) {
    const auto answer = nlohmann::json::parse(answerLine(GetParam().request));
    // Must stop the test here: answer is const, and looking up a missing key in a const JSON
    // object is undefined.
    ASSERT_TRUE(answer.contains("error")) << answer.dump();
    // A substring match, because some rows give only the name of the field that the message must
    // mention, such as days or debugHours.
    EXPECT_NE(answer["error"].get<std::string>().find(GetParam().error), std::string::npos)
        << answer.dump();
}

// The rows change one field at a time from a request that is otherwise well formed. The 30
// February row has the right shape but names a day that does not exist, so matching the pattern
// alone would not refuse it. The debugHours row does not fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Fields, CalendarProbeErrors,
    ::testing::Values(
        Refusal{
            R"({"op":"calendar","lastRewardTime":"yesterday","lastReward":0,"days":7,"now":"2026-03-05T10:00:00.0000000+00:00","debugHours":0})",
            "lastRewardTime: not round-trip date-time text"},
        Refusal{
            R"({"op":"calendar","lastRewardTime":"","lastReward":0,"days":7,"now":"2026-02-30T10:00:00.0000000+00:00","debugHours":0})",
            "now: not round-trip date-time text"},
        Refusal{
            R"({"op":"calendar","lastRewardTime":5,"lastReward":0,"days":7,"now":"2026-03-05T10:00:00.0000000+00:00","debugHours":0})",
            "lastRewardTime must be a string"},
        Refusal{
            R"({"op":"calendar","lastRewardTime":"","lastReward":0,"days":0,"now":"2026-03-05T10:00:00.0000000+00:00","debugHours":0})",
            "days"},
        Refusal{
            R"({"op":"calendar","lastRewardTime":"","lastReward":-1,"days":7,"now":"2026-03-05T10:00:00.0000000+00:00","debugHours":0})",
            "lastReward"},
        Refusal{
            R"({"op":"calendar","lastRewardTime":"","lastReward":0,"days":7,"now":"2026-03-05T10:00:00.0000000+00:00","debugHours":99999999999})",
            "debugHours"},
        Refusal{R"({"op":"calendar","lastRewardTime":"","lastReward":0,"days":7,"debugHours":0})",
                "missing field: now"}));

}  // namespace
}  // namespace th
