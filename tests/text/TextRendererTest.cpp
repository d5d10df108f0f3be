// Labels as pixels: colour spans, tab stops, wrapping, alignment and measures.
#include "text/TextRenderer.h"

#include <gtest/gtest.h>

#include "text/Font.h"
#include "text/Fonts.h"
#include "text/TextLayout.h"

namespace th {
namespace {

// Draws labels through TextRenderer and judges them mostly by the pixels that come out. inkOf
// gives the box and the number of pixels that a colour test accepts, and the tests hold these
// against tab stops, box centres or the size that measure reports for the same text and style. The
// fixture sets the default font search before each test and resets it afterwards, because Fonts is
// shared state. The last test builds a TextLayout directly, since it has to know which glyph ends
// the line.
class TextRendererTest : public ::testing::Test {
  protected:
    void SetUp() override { Fonts::setSearch(FontSearch{}); }
    void TearDown() override { Fonts::reset(); }

    static LabelStyle style(int size = 24) {
        LabelStyle s;
        s.sizePx = size;
        return s;
    }
};

// Stays at -1 with a count of 0 when nothing matched. The edges are inclusive, so a single pixel
// has left equal to right.
struct Ink {
    int left = -1;
    int right = -1;
    int top = -1;
    int bottom = -1;
    int count = 0;
};

// The box around every pixel that matches, within columns [x0, x1).
template <typename Match>
Ink inkOf(const Picture& p, Match match, int x0 = 0, int x1 = -1) {
    Ink ink;
    // A negative x1 means up to the picture's right edge.
    const int end = x1 < 0 ? p.width : x1;
    for (int y = 0; y < p.height; ++y) {
        for (int x = x0; x < end; ++x) {
            if (match(p.pixel(x, y))) {
                // A plain min would hold left at its starting -1, so the first match sets it. The
                // right edge needs no such case, as -1 is below any column.
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = ink.top < 0 ? y : std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
                ++ink.count;
            }
        }
    }
    return ink;
}

// Takes only pixels more than half opaque, which leaves out the faint edges of antialiased
// letters.
bool anyInk(const std::uint8_t* px) {
    return px[3] > 128;
}
// Low green tells red from white; blue is not looked at.
bool redInk(const std::uint8_t* px) {
    return px[3] > 128 && px[0] > 200 && px[1] < 60;
}
bool whiteInk(const std::uint8_t* px) {
    return px[3] > 128 && px[0] > 200 && px[1] > 200;
}

// Four equal letters on each side put the change of colour at the middle of the picture. The two
// columns left out next to it allow for shaded edges.
TEST_F(TextRendererTest, ColourTagsReachThePixels) {
    const Picture p = TextRenderer::render("HHHH<#ff0000>HHHH</color>", style(32));
    ASSERT_FALSE(p.empty());
    const int half = p.width / 2;
    EXPECT_GT(inkOf(p, redInk, half).count, 50);
    EXPECT_EQ(inkOf(p, redInk, 0, half - 2).count, 0);
    EXPECT_GT(inkOf(p, whiteInk, 0, half).count, 50);
    EXPECT_EQ(inkOf(p, whiteInk, half + 2).count, 0);
}

TEST_F(TextRendererTest, TabsMoveTextToTheirStops) {
    struct Case {
        const char* text;
        std::vector<int> stops;
        int spacing;
        int expectedX;
    };
    // In the third row the first tab goes to 80 and the second, with no stop left, adds the
    // spacing of 50 to reach 130. Without stops or spacing a tab is four times the letter size,
    // 96. "abc" is already past the stop at 10, so its tab goes on to 150.
    const Case cases[] = {
        {"\tX", {80}, 0, 80},   {"\t\tX", {80, 200}, 0, 200},  {"\t\tX", {80}, 50, 130},
        {"\tX", {}, 0, 4 * 24}, {"abc\tX", {10, 150}, 0, 150}, {"\tX", {}, 60, 60},
    };
    for (const Case& c : cases) {
        LabelStyle s = style(24);
        s.tabStops = c.stops;
        s.tabSpacing = c.spacing;
        const Picture p = TextRenderer::render(c.text, s);
        // Looking from four columns before the stop skips the "abc" of the fifth row. The few
        // pixels allowed after it are for the blank margin a letter has on its left.
        const int x = inkOf(p, anyInk, c.expectedX - 4).left;
        EXPECT_GE(x, c.expectedX - 1) << c.text;
        EXPECT_LE(x, c.expectedX + 4) << c.text;
        // Ink before the stop is expected only where the text does not begin with a tab.
        EXPECT_EQ(inkOf(p, anyInk, 0, c.expectedX - 4).count > 0, std::string(c.text)[0] != '\t')
            << c.text;
    }
}

TEST_F(TextRendererTest, MalformedMarkupIsDrawnAsWritten) {
    const Picture stray = TextRenderer::render("</color>", style());
    EXPECT_GT(inkOf(stray, anyInk).count, 0);
    // A valid pair of tags with nothing between them is markup, not text, so no width is left.
    const Picture closed = TextRenderer::render("<#ff0000></color>", style());
    EXPECT_EQ(closed.width, 0);
    // The bad tag is nine characters drawn before the x, so the label must be more than five times
    // as wide as the x alone.
    EXPECT_GT(TextRenderer::measure("<#zz0000>x", style()).width,
              TextRenderer::measure("x", style()).width * 5);
    // Broken UTF-8 and unbalanced tags together still draw something and do not crash.
    EXPECT_FALSE(TextRenderer::render("<#ff0000>\xE2\x99<#", style()).empty());
}

TEST_F(TextRendererTest, MeasureMatchesRender) {
    LabelStyle wrapped = style(20);
    wrapped.wrapWidth = 120;
    LabelStyle boxed = style(20);
    boxed.boxWidth = 300;
    boxed.boxHeight = 90;
    LabelStyle spaced = style(18);
    spaced.lineSpacing = 1.5F;
    struct Case {
        const char* text;
        LabelStyle s;
        int lines;
    };
    const Case cases[] = {
        {"Chips: 10000", style(), 1},
        {"one\ntwo\nthree", style(), 3},
        {"the quick brown fox jumps over the lazy dog", wrapped, 3},
        {"centred", boxed, 1},
        {"a\n\nb", spaced, 3},
        {"", style(), 1},
    };
    for (const Case& c : cases) {
        const TextSize size = TextRenderer::measure(c.text, c.s);
        const Picture p = TextRenderer::render(c.text, c.s);
        EXPECT_EQ(p.width, size.width) << c.text;
        EXPECT_EQ(p.height, size.height) << c.text;
        // A lower bound, because how many lines the wrapped sentence needs depends on the font's
        // widths. Empty text still counts as one line.
        EXPECT_GE(size.lines, c.lines) << c.text;
        if (c.s.wrapWidth > 0) {
            EXPECT_LE(size.width, c.s.wrapWidth) << c.text;
        }
    }
}

TEST_F(TextRendererTest, LineBreaksStackLinesDownward) {
    const TextSize one = TextRenderer::measure("Total", style());
    const TextSize two = TextRenderer::measure("Total\nWin", style());
    EXPECT_EQ(two.lines, 2);
    EXPECT_EQ(two.height, 2 * one.height);
    const Picture p = TextRenderer::render("X\nX", style());
    // Ink below the height of one line shows that the second X really was drawn under the first.
    EXPECT_GT(inkOf(p, anyInk).bottom, one.height);
}

TEST_F(TextRendererTest, WrappingKeepsWordsWholeAndCutsOverlongOnes) {
    LabelStyle s = style(20);
    s.wrapWidth = 90;
    EXPECT_EQ(TextRenderer::measure("aaaa bbbb", s).lines, 2);
    // The same text without a wrap width stays on one line, so it is the width that causes the
    // break above.
    EXPECT_EQ(TextRenderer::measure("aaaa bbbb", style(20)).lines, 1);
    // Twenty letters without a space leave no place to break, so the word itself must be cut to
    // fit.
    const TextSize cut = TextRenderer::measure("WWWWWWWWWWWWWWWWWWWW", s);
    EXPECT_GE(cut.lines, 3);
    EXPECT_LE(cut.width, 90);
}

TEST_F(TextRendererTest, AlignmentPlacesTextInTheBox) {
    struct Case {
        HAlign align;
        int expectedCentre;
    };
    // The centres 10 and 390 lie equally far from the two edges of the 400-pixel box. The
    // tolerance of 14 makes room for letter widths and margins.
    for (const Case c :
         {Case{HAlign::Left, 10}, Case{HAlign::Centre, 200}, Case{HAlign::Right, 390}}) {
        LabelStyle s = style(24);
        s.align = c.align;
        s.boxWidth = 400;
        s.boxHeight = 200;
        s.centreVertically = true;
        const Picture p = TextRenderer::render("OO", s);
        ASSERT_EQ(p.width, 400);
        const Ink ink = inkOf(p, anyInk);
        EXPECT_NEAR((ink.left + ink.right) / 2, c.expectedCentre, 14);
        EXPECT_NEAR((ink.top + ink.bottom) / 2, 100, 8);
    }
}

TEST_F(TextRendererTest, DrawIntoBlendsOverAndClips) {
    Picture target(60, 40);
    // Four bytes a pixel in the order red, green, blue, alpha.
    for (std::size_t i = 0; i < target.rgba.size(); i += 4) {
        target.rgba[i + 2] = 255;  // opaque blue
        target.rgba[i + 3] = 255;
    }
    LabelStyle s = style(30);
    s.colour = Colour{255, 0, 0, 255};
    TextRenderer::drawInto(target, 40, 20, "WWWW", s);  // runs off the right and bottom
    EXPECT_GT(inkOf(target, redInk, 40).count, 10);
    // Rows lie one after another in memory, so text written past the right edge without clipping
    // would turn up at the left of the next row.
    EXPECT_EQ(inkOf(target, redInk, 0, 39).count, 0);
    EXPECT_EQ(target.pixel(5, 5)[2], 255);
    EXPECT_EQ(target.pixel(5, 5)[3], 255);
}

// A player name typed a megabyte long, in every shape a label can take: the picture stays
// within the label bounds, the text ends in an ellipsis, and measure still matches render.
TEST_F(TextRendererTest, MegabyteLabelsRenderBoundedAndCut) {
    const std::string megabyte(1U << 20, 'W');
    std::string lines;
    for (int i = 0; i < 100000; ++i) {
        lines += "row\n";
    }
    std::string tagged;
    // Each pass adds 21 bytes, so it takes 49,933 passes to reach a megabyte.
    while (tagged.size() < (1U << 20)) {
        tagged += "<#ff0000>e\xCC\x81</color>\t";  // an accent, a tag and a tab per letter
    }
    LabelStyle wrapped = style(34);
    wrapped.wrapWidth = 400;
    LabelStyle huge = style(Font::maxSizePx);
    LabelStyle boxed = style(34);
    boxed.boxWidth = 300;
    boxed.boxHeight = 60;
    struct Case {
        const char* name;
        // Held by reference, so the megabyte strings are not copied for each row; they have to
        // outlive the table.
        const std::string& text;
        LabelStyle s;
    };
    const Case cases[] = {
        {"one line", megabyte, style(34)},    {"wrapped", megabyte, wrapped},
        {"huge letters", megabyte, huge},     {"many lines", lines, style(34)},
        {"tags and tabs", tagged, style(34)}, {"boxed", megabyte, boxed},
    };
    for (const Case& c : cases) {
        const TextSize size = TextRenderer::measure(c.text, c.s);
        const Picture p = TextRenderer::render(c.text, c.s);
        EXPECT_EQ(p.width, size.width) << c.name;
        EXPECT_EQ(p.height, size.height) << c.name;
        // The limits below would also hold for an empty picture, so the label must have some width
        // here and some ink at the end.
        EXPECT_GT(p.width, 0) << c.name;
        EXPECT_LE(p.width, TextLayout::maxSide) << c.name;
        EXPECT_LE(p.height, TextLayout::maxSide) << c.name;
        EXPECT_LE(size.lines, TextLayout::maxLines) << c.name;
        if (c.s.wrapWidth > 0) {
            EXPECT_LE(size.width, c.s.wrapWidth) << c.name;
        }
        EXPECT_GT(inkOf(p, anyInk).count, 0) << c.name;
    }
}

TEST_F(TextRendererTest, CutTextEndsInAnEllipsisWithinTheLine) {
    Font* font = Fonts::get(false);
    ASSERT_NE(font, nullptr);
    const std::string longName(100000, 'a');
    LabelStyle s = style(24);
    s.wrapWidth = 200;
    const TextLayout layout(*font, longName, s);
    EXPECT_TRUE(layout.cut());
    ASSERT_FALSE(layout.glyphs().empty());
    // Compares addresses, which works because the font keeps one glyph per character and size; the
    // 24 must therefore equal the style's size.
    EXPECT_EQ(layout.glyphs().back().glyph, &font->glyph(U'\u2026', 24));
    EXPECT_LE(layout.size().width, 200);
    // Short text is laid out whole.
    const TextLayout whole(*font, "Guest", s);
    EXPECT_FALSE(whole.cut());
    // One glyph for each letter of "Guest", so no ellipsis was added.
    EXPECT_EQ(whole.glyphs().size(), 5U);
}

}  // namespace
}  // namespace th
