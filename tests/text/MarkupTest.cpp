// The colour tags of labels, well-formed and not.
#include "text/Markup.h"

#include <gtest/gtest.h>

#include <string>

namespace th {
namespace {

// Checks how Markup::parse turns a label into characters that each have a colour. Well-formed
// colour tags drop out of the text and set the colour of what follows, while anything else stays
// as ordinary characters in the label's own colour.
constexpr Colour white{255, 255, 255, 255};
constexpr Colour red{255, 0, 0, 255};
constexpr Colour green{0, 255, 0, 255};

// Keeps one byte of each code, so it suits ASCII text only.
std::string plain(const std::vector<StyledChar>& chars) {
    std::string out;
    for (const StyledChar& c : chars) {
        out.push_back(static_cast<char>(c.code));
    }
    return out;
}

TEST(Markup, ColoursTheTaggedSpanOnly) {
    const auto chars = Markup::parse("a<#ff0000>b</color>c", white);
    ASSERT_EQ(plain(chars), "abc");
    EXPECT_EQ(chars[0].colour, white);
    EXPECT_EQ(chars[1].colour, red);
    EXPECT_EQ(chars[2].colour, white);
}

TEST(Markup, NestedTagsReturnToTheOuterColour) {
    // Closing the inner tag goes back to red, not to the label's white, so open colours have to be
    // remembered in order. Hex digits work in either case.
    const auto chars = Markup::parse("<#FF0000>a<#00ff00>b</color>c</color>d", white);
    ASSERT_EQ(plain(chars), "abcd");
    EXPECT_EQ(chars[0].colour, red);
    EXPECT_EQ(chars[1].colour, green);
    EXPECT_EQ(chars[2].colour, red);
    EXPECT_EQ(chars[3].colour, white);
}

TEST(Markup, TagsKeepTheLabelsOpacity) {
    // The tag supplies red, green and blue, and the alpha of 100 comes from the label.
    const auto chars = Markup::parse("<#ff0000>x", white.withAlpha(100));
    ASSERT_EQ(chars.size(), 1U);
    EXPECT_EQ(chars[0].colour, red.withAlpha(100));
}

TEST(Markup, MalformedTagsStayInTheText) {
    // These include too few digits, letters that are not hex, a close without an opening, a
    // missing end and a stray space. Each must come through unchanged, character for character.
    const char* cases[] = {
        "<#ff00>x", "<#gg0000>x", "<b>x</b>",    "</color>x",        "<#ff0000",
        "<",        "a < b > c",  "<#ff0000 >x", "<color=#ff0000>x",
    };
    for (const char* text : cases) {
        const auto chars = Markup::parse(text, white);
        EXPECT_EQ(plain(chars), text) << text;
        for (const StyledChar& c : chars) {
            EXPECT_EQ(c.colour, white) << text;
        }
    }
}

TEST(Markup, UnclosedTagColoursTheRest) {
    const auto chars = Markup::parse("a<#00ff00>bc", white);
    ASSERT_EQ(plain(chars), "abc");
    // The last character is still green, so the end of the text needs no closing tag.
    EXPECT_EQ(chars[2].colour, green);
}

}  // namespace
}  // namespace th
