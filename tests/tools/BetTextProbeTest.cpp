// The rules probe's sliderWords and stepperText ops: the band edges of both short texts, and bad
// numbers named.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tools/rules/ProbeLine.h"

namespace th {
namespace {

using Json = nlohmann::json;

// Builds one-number requests, passes them to answerLine and compares the parsed answers with
// tables of amounts. The rows sit on both sides of the points where the wording changes, and a
// last table checks the error for a missing, mistyped or oversized number.
Json ask(const std::string& op, const char* field, long long value) {
    return Json::parse(
        answerLine(R"({"op":")" + op + R"(",")" + field + R"(":)" + std::to_string(value) + "}"));
}

TEST(BetTextProbeTest, SliderWordsKeepTheRoundFiguresInFullDigits) {
    struct Row {
        long long n;
        const char* text;
    };
    // Amounts are cut, not rounded: 1500 gives 1 K and 99999 gives 99 K. Exactly 1000, 100000 and
    // 10000000 stay in digits, and one more starts the next unit.
    for (const Row& r :
         {Row{1000, "$ 1000"}, Row{1001, "$ 1 K"}, Row{1500, "$ 1 K"}, Row{99999, "$ 99 K"},
          Row{100000, "$ 100000"}, Row{100001, "$ 1 L"}, Row{9999999, "$ 99 L"},
          Row{10000000, "$ 10000000"}, Row{10000001, "$ 1 Cr"}, Row{0, "$ 0"}}) {
        EXPECT_EQ(ask("sliderWords", "n", r.n), (Json{{"text", r.text}})) << r.n;
    }
}

TEST(BetTextProbeTest, StepperTextFollowsItsBandsAndLeavesTheTextAboveTheTop) {
    struct Row {
        long long c;
        Json text;
    };
    // The null row is a JSON null, not an empty string: 100000000 still has a text, and one more
    // has none.
    for (const Row& r :
         {Row{4900, "4900"}, Row{4999, "4999"}, Row{5000, "5 k"}, Row{5500, "5 k"},
          Row{99999, "99 k"}, Row{100000, "1 lac"}, Row{250000, "2 lac"}, Row{99999999, "999 lac"},
          Row{100000000, "1Cr"}, Row{100000001, nullptr}}) {
        EXPECT_EQ(ask("stepperText", "c", r.c), (Json{{"text", r.text}})) << r.c;
    }
}

TEST(BetTextProbeTest, NamesABadNumber) {
    struct Bad {
        const char* line;
        const char* error;
    };
    for (const Bad& b :
         {Bad{R"({"op":"sliderWords"})", "missing field: n"},
          Bad{R"({"op":"sliderWords","n":"5"})", "n must be an integer"},
          Bad{R"({"op":"stepperText","c":1.5})", "c must be an integer"},
          Bad{R"({"op":"stepperText","c":3000000000})", "c out of range: 3000000000"}}) {
        EXPECT_EQ(Json::parse(answerLine(b.line)), (Json{{"error", b.error}})) << b.line;
    }
}

}  // namespace
}  // namespace th
