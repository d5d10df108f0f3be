// The rules probe's progress op: the records Increment, Decrement and a board row leave.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "ProbeExchange.h"
#include "tools/rules/ProbeLine.h"

namespace th {
namespace {

using test::Exchange;

// Feeds progress requests to answerLine and checks the record that comes back with its done and
// claimable flags. The record is itself JSON stored as text inside the request, which is why its
// quotes are escaped. Good requests are compared as exact text, while bad ones only need an error
// that contains the expected words.
class ProgressAnswers : public ::testing::TestWithParam<Exchange> {};

TEST_P(ProgressAnswers, AnswersFromTheBoardsRules) {
    EXPECT_EQ(answerLine(GetParam().request), GetParam().answer);
}

// An increment takes 2 to 3 and meets the condition of 3. A decrement subtracts the condition and
// clears the claim: 25 less 10 leaves 15, which is enough to claim again, while 7 less 10 stops at
// 0. Showing a record caps it, so 12 becomes 10 under a condition of 10. A claimed record at its
// condition is done but no longer claimable.
INSTANTIATE_TEST_SUITE_P(
    Progress, ProgressAnswers,
    ::testing::Values(
        Exchange{
            R"({"op":"progress","record":"{\"progress\":\"2\",\"isClaimed\":\"False\"}","action":"increment","condition":3})",
            R"({"claimable":true,"done":true,"record":"{\"progress\":\"3\",\"isClaimed\":\"False\"}"})"},
        Exchange{
            R"({"op":"progress","record":"{\"progress\":\"25\",\"isClaimed\":\"True\"}","action":"decrement","condition":10})",
            R"({"claimable":true,"done":true,"record":"{\"progress\":\"15\",\"isClaimed\":\"False\"}"})"},
        Exchange{
            R"({"op":"progress","record":"{\"progress\":\"7\",\"isClaimed\":\"True\"}","action":"decrement","condition":10})",
            R"({"claimable":false,"done":false,"record":"{\"progress\":\"0\",\"isClaimed\":\"False\"}"})"},
        Exchange{
            R"({"op":"progress","record":"{\"progress\":\"12\",\"isClaimed\":\"False\"}","action":"show","condition":10})",
            R"({"claimable":true,"done":true,"record":"{\"progress\":\"10\",\"isClaimed\":\"False\"}"})"},
        Exchange{
            R"({"op":"progress","record":"{\"progress\":\"10\",\"isClaimed\":\"True\"}","action":"show","condition":10})",
            R"({"claimable":false,"done":true,"record":"{\"progress\":\"10\",\"isClaimed\":\"True\"}"})"},
        // Never written: the entry points leave it, a row writes the fresh record.
        Exchange{R"({"op":"progress","record":"","action":"increment","condition":1})",
                 R"({"claimable":false,"done":false,"record":""})"},
        Exchange{
            R"({"op":"progress","record":"","action":"show","condition":1})",
            R"({"claimable":false,"done":false,"record":"{\"progress\":\"0\",\"isClaimed\":\"False\"}"})"}));

class ProgressErrors : public ::testing::TestWithParam<Exchange> {};

TEST_P(ProgressErrors, NamesWhatIsWrong) {
    const auto answer = nlohmann::json::parse(answerLine(GetParam().request));
    // Parsed here, unlike in the exact comparison above, because only the error text is examined.
    ASSERT_TRUE(answer.contains("error")) << answer.dump();
    // Some rows give just the start of the message or the name of the field, so the expected text
    // is searched for inside the error.
    EXPECT_NE(answer["error"].get<std::string>().find(GetParam().answer), std::string::npos)
        << answer.dump();
}

// The bad records fail at different depths: text that is not JSON, a JSON object whose progress is
// not a number, and a record that is not a string at all. A condition of 0 is refused too.
INSTANTIATE_TEST_SUITE_P(
    Progress, ProgressErrors,
    ::testing::Values(
        Exchange{R"({"op":"progress","record":"not json","action":"show","condition":3})",
                 "record: not a JSON object"},
        Exchange{
            R"({"op":"progress","record":"{\"progress\":\"x\",\"isClaimed\":\"False\"}","action":"increment","condition":3})",
            "record: progress"},
        Exchange{R"({"op":"progress","record":"","action":"claim","condition":3})",
                 "action must be increment, decrement or show"},
        Exchange{R"({"op":"progress","record":"","action":"show","condition":0})", "condition"},
        Exchange{R"({"op":"progress","record":5,"action":"show","condition":3})",
                 "record must be a string"},
        Exchange{R"({"op":"progress","action":"show","condition":3})", "missing field: record"}));

}  // namespace
}  // namespace th
