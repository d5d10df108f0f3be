// The rules probe's wheel op: the twelve drawn angles answered from the wheel's own rule, and
// every bad angle named.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tools/rules/ProbeLine.h"

namespace th {
namespace {

using Json = nlohmann::json;

TEST(WheelProbeTest, AnswersEveryDrawnAngleWithItsRestAndPrize) {
    // For the rows below finalAngle is -1812 minus angle, and resting is what remains of it after
    // whole turns: 30 gives -1842, and adding 1800 leaves -42.
    struct Row {
        int angle;
        int finalAngle;
        int resting;
        int prize;
    };
    // The last row wraps once more than the others: 360 gives -2172, and six whole turns (2160)
    // leave -12.
    const Row rows[] = {{30, -1842, -42, 500},    {60, -1872, -72, 700},   {90, -1902, -102, 500},
                        {120, -1932, -132, 600},  {150, -1962, -162, 800}, {180, -1992, -192, 1000},
                        {210, -2022, -222, 800},  {240, -2052, -252, 600}, {270, -2082, -282, 500},
                        {300, -2112, -312, 1000}, {330, -2142, -342, 500}, {360, -2172, -12, 2000}};
    for (const Row& r : rows) {
        const Json answer =
            Json::parse(answerLine(R"({"op":"wheel","angle":)" + std::to_string(r.angle) + "}"));
        // The whole object is compared, so an extra field fails too. The outer parentheses keep
        // the macro from splitting its arguments at the commas inside the braces.
        EXPECT_EQ(
            answer,
            (Json{{"finalAngle", r.finalAngle}, {"restingAngle", r.resting}, {"prize", r.prize}}))
            << r.angle;
    }
}

TEST(WheelProbeTest, TakesAnAngleBetweenSectorsAsTheWheelWould) {
    // 60.5 rests at -72.5, which is cut to -72, the resting angle of the row for 60, hence the
    // same prize of 700.
    const Json answer = Json::parse(answerLine(R"({"op":"wheel","angle":60.5})"));
    EXPECT_EQ(answer["finalAngle"], -1872.5);
    EXPECT_EQ(answer["restingAngle"], -72.5);
    EXPECT_EQ(answer["prize"], 700) << "the resting angle is cut to a whole number";
}

TEST(WheelProbeTest, NamesABadAngle) {
    struct Bad {
        const char* line;
        const char* error;
    };
    // The two numbers out of range come back differently: 1e300 is spelled 1e+300, while the
    // integer, too big for 64 bits, is repeated digit for digit.
    for (const Bad& b : {Bad{R"({"op":"wheel"})", "missing field: angle"},
                         Bad{R"({"op":"wheel","angle":"30"})", "angle must be a number"},
                         Bad{R"({"op":"wheel","angle":null})", "angle must be a number"},
                         Bad{R"({"op":"wheel","angle":1e300})", "angle out of range: 1e+300"},
                         Bad{R"({"op":"wheel","angle":123456789012345678901234})",
                             "angle out of range: 123456789012345678901234"}}) {
        const Json answer = Json::parse(answerLine(b.line));
        EXPECT_EQ(answer, (Json{{"error", b.error}})) << b.line;
    }
}

}  // namespace
}  // namespace th
