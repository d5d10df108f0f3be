// Outside text in messages: escaped bytes, kept UTF-8, and a cut for long lines.
#include "platform/QuotedText.h"

#include <gtest/gtest.h>

#include <string>

namespace th {
namespace {

struct QuoteCase {
    // The name becomes part of the test's name, so it must be unique and free of spaces and
    // punctuation.
    const char* name;
    std::string input;
    std::string escaped;
};

class EscapedForMessageTest : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(EscapedForMessageTest, ShowsTheTextSafely) {
    EXPECT_EQ(escapedForMessage(GetParam().input), GetParam().escaped);
}

// The NUL case passes its length of 5, since a plain literal would end at the NUL. Backslashes are
// doubled so that a typed "\x1b" stays distinct from an escaped byte. In broken UTF-8 just the
// bytes that form no character are escaped: the "(" after \xc3 is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, EscapedForMessageTest,
    ::testing::Values(QuoteCase{"PlainText", "tap Play", "tap Play"},
                      QuoteCase{"EscapeSequence", "\x1b[2J", "\\x1b[2J"},
                      QuoteCase{"NulAndTab", std::string("a\0b\tc", 5), "a\\x00b\\x09c"},
                      QuoteCase{"Delete", "x\x7fy", "x\\x7fy"},
                      QuoteCase{"Backslash", "a\\b", "a\\\\b"},
                      QuoteCase{"Utf8Kept", "Caf\xc3\xa9 \xe2\x99\xa5", "Caf\xc3\xa9 \xe2\x99\xa5"},
                      QuoteCase{"BrokenUtf8", "\xc3(\xff", "\\xc3(\\xff"},
                      QuoteCase{"TruncatedSequence", "ok\xe2\x99", "ok\\xe2\\x99"}),
    [](const ::testing::TestParamInfo<QuoteCase>& c) { return std::string(c.param.name); });

TEST(QuotedForMessage, EscapesTheQuoteItself) {
    EXPECT_EQ(quotedForMessage("say \"hi\""), "\"say \\\"hi\\\"\"");
}

TEST(QuotedForMessage, CutsAHugeLineAtTheLimit) {
    const std::string huge(100'000'000 / 1000, 'x');
    const std::string shown = escapedForMessage(huge);
    // The ellipsis comes on top of the limit and does not take the place of a character.
    EXPECT_EQ(shown, std::string(kQuotedTextLimit, 'x') + "…");
}

TEST(QuotedForMessage, CountsAnEscapedByteAsOneCharacter) {
    const std::string controls(300, '\x01');
    const std::string shown = escapedForMessage(controls, 3);
    // The limit counts characters of the input, not of the output: 3 of the 300 bytes are shown,
    // although they take up twelve characters once escaped.
    EXPECT_EQ(shown, "\\x01\\x01\\x01…");
}

TEST(QuotedForMessage, TextAtTheLimitIsNotCut) {
    EXPECT_EQ(escapedForMessage("abc", 3), "abc");
}

}  // namespace
}  // namespace th
