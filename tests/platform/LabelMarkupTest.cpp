// Colour markup in label text.
#include "platform/LabelMarkup.h"

#include <gtest/gtest.h>

namespace th {
namespace {

// Feeds marked-up strings to the parser and checks the two results it offers: the text with markup
// removed, and the runs of text with their colours. Malformed markup has to come through as
// ordinary text.
struct PlainCase {
    const char* text;
    const char* plain;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of PlainCase.
void PrintTo(const PlainCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class PlainTextTest : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainTextTest, MarkupIsStrippedAndEverythingElseKept) {
    EXPECT_EQ(LabelMarkup::plainText(GetParam().text), GetParam().plain);
}

// A rejected opening tag leaves its closing tag in the text too. Six or eight hex digits are
// accepted, four are not.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlainTextTest,
    ::testing::Values(PlainCase{"5\t7\t<#00ff00>2</color>", "5\t7\t2"},
                      PlainCase{"<#ff0000>-3</color> left", "-3 left"},
                      PlainCase{"no markup", "no markup"},
                      PlainCase{"<#zzzzzz>bad</color>", "<#zzzzzz>bad</color>"},
                      PlainCase{"<#ff00>short", "<#ff00>short"},
                      PlainCase{"stray </color> close", "stray </color> close"},
                      PlainCase{"<#ff0000>unclosed", "unclosed"},
                      PlainCase{"<#ff000080>a<#0000ff>b</color>c</color>", "abc"},
                      PlainCase{"", ""}));

TEST(LabelMarkupTest, RunsCarryTheirColoursAndNestingReturnsToTheOuterOne) {
    const auto runs = LabelMarkup::parse("3\t<#ff0000>x<#00ff00>y</color>z</color>.");
    ASSERT_EQ(runs.size(), 5U);
    EXPECT_EQ(runs[0], (LabelRun{"3\t", std::nullopt}));
    EXPECT_EQ(runs[1], (LabelRun{"x", Color{1, 0, 0, 1}}));
    EXPECT_EQ(runs[2], (LabelRun{"y", Color{0, 1, 0, 1}}));
    // The inner close brings back red, and the outer one leaves the run without a colour.
    EXPECT_EQ(runs[3], (LabelRun{"z", Color{1, 0, 0, 1}}));
    EXPECT_EQ(runs[4], (LabelRun{".", std::nullopt}));
}

}  // namespace
}  // namespace th
