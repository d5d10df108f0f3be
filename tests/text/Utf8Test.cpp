// UTF-8 decoding of label text, including bytes no editor should have produced.
#include "text/Utf8.h"

#include <gtest/gtest.h>

namespace th {
namespace {

// Runs Utf8::decode over a table of byte strings and compares the code points, with name telling
// which row failed.
struct Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

TEST(Utf8, DecodesValidAndReplacesBrokenSequences) {
    const char32_t r = Utf8::replacement;
    // Each rejected byte gives its own replacement: a cut-off E2 99 yields two, and decoding goes
    // on afterwards. The "a\x80" literal is split because b would be read as another hex digit.
    const Case cases[] = {
        {"ascii", "Ab1", U"Ab1"},
        {"two and three byte", "\xC3\xA9\xE2\x99\xA0", U"\u00E9\u2660"},
        {"four byte", "\xF0\x9F\x82\xA1", U"\U0001F0A1"},
        {"lone continuation",
         "a\x80"
         "b",
         std::u32string{U'a', r, U'b'}},
        {"truncated at end", "a\xE2\x99", std::u32string{U'a', r, r}},
        {"overlong", "\xE0\x80\x80", std::u32string{r, r, r}},
        {"surrogate", "\xED\xA0\x80", std::u32string{r, r, r}},
        {"bad lead", "\xFF", std::u32string{r}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::decode(c.bytes), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace th
