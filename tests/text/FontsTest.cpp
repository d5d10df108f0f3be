// Finding fonts: the player's choice, the default, the fallbacks and no font at all.
#include "text/Fonts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "text/Font.h"
#include "text/TextRenderer.h"

namespace th {
namespace {

// Checks how Fonts finds a regular and a bold font: first the override, then the default paths,
// then a font under the search root, and finally none at all. Each test sets the search before it
// asks for a font or draws text, and reads the captured log where a warning is expected. Some
// tests need the DejaVu fonts installed in this directory.
const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";

class FontsTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::startCapture(); }
    void TearDown() override {
        Log::stopCapture();
        // The search is shared by the whole program, so without the reset one test's paths would
        // reach the next.
        Fonts::reset();
    }
    // None of these paths leads to a font, so a test can add a single source back and know that
    // the font came from there.
    static FontSearch nowhere() {
        return {"", "/nonexistent/Regular.ttf", "/nonexistent/Bold.ttf", "/nonexistent"};
    }
};

TEST_F(FontsTest, NoFontDrawsEmptyLabelsAndSaysWhyOnce) {
    Fonts::setSearch(nowhere());
    LabelStyle style;
    style.boxWidth = 100;
    EXPECT_TRUE(TextRenderer::render("Chips: 10000", style).empty());
    EXPECT_EQ(TextRenderer::measure("Chips", style), TextSize{});
    Picture target(10, 10);
    TextRenderer::drawInto(target, 0, 0, "x", style);
    // The alpha is still 0, so drawing without a font leaves the picture as it was.
    EXPECT_EQ(target.pixel(5, 5)[3], 0);
    // Three calls above needed a font, yet the notice may appear once. Lines are counted because a
    // plain search could not tell one from three.
    int notices = 0;
    for (const std::string& line : Log::captured()) {
        notices += line.find("No usable font") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(notices, 1);
}

TEST_F(FontsTest, OverrideWinsAndBringsItsBoldSibling) {
    FontSearch search;
    search.overridePath = dejavu + "DejaVuSerif.ttf";
    Fonts::setSearch(search);
    ASSERT_NE(Fonts::get(false), nullptr);
    EXPECT_EQ(Fonts::get(false)->path(), dejavu + "DejaVuSerif.ttf");
    // The bold path was never set: it is derived from the override by adding "-Bold" before the
    // extension.
    EXPECT_EQ(Fonts::get(true)->path(), dejavu + "DejaVuSerif-Bold.ttf");
    // The new override must take effect although a font has already been handed out.
    Fonts::setOverride(dejavu + "DejaVuSansMono.ttf");
    EXPECT_EQ(Fonts::get(false)->path(), dejavu + "DejaVuSansMono.ttf");
}

TEST_F(FontsTest, UnusableOverrideFallsBackToTheDefaultWithAWarning) {
    // The file exists, so the fallback is caused by its contents and not by a missing path.
    const std::string junk =
        (std::filesystem::temp_directory_path() / "threehands-not-a-font.ttf").string();
    {
        // The inner block closes the stream, so the bytes are on disk before Fonts opens the file.
        std::ofstream out(junk, std::ios::binary);
        out << "this is not a TrueType file at all, just some bytes";
    }
    FontSearch search;
    search.overridePath = junk;
    Fonts::setSearch(search);
    ASSERT_NE(Fonts::get(false), nullptr);
    EXPECT_EQ(Fonts::get(false)->path(), search.regularPath);
    EXPECT_TRUE(Log::capturedContains("is not usable"));
    std::filesystem::remove(junk);
}

TEST_F(FontsTest, MissingDefaultsFallBackToAnyFontUnderTheSearchRoot) {
    FontSearch search = nowhere();
    search.searchRoot = dejavu;
    Fonts::setSearch(search);
    Font* regular = Fonts::get(false);
    ASSERT_NE(regular, nullptr);
    // Searching from position 0 backwards can only match at the start, so this tests for a prefix.
    EXPECT_EQ(regular->path().rfind(dejavu, 0), 0U);
    EXPECT_EQ(regular->path().find("Bold"), std::string::npos);
    ASSERT_NE(Fonts::get(true), nullptr);
    EXPECT_NE(Fonts::get(true)->path().find("Bold"), std::string::npos);
}

TEST_F(FontsTest, GlyphsAreCachedPerSize) {
    Fonts::setSearch(FontSearch{});
    Font* font = Fonts::get(false);
    ASSERT_NE(font, nullptr);
    const Glyph& small = font->glyph(U'A', 12);
    const Glyph& large = font->glyph(U'A', 48);
    // Comparing addresses shows that the cached glyph itself comes back, and that adding the large
    // one did not move it.
    EXPECT_EQ(&font->glyph(U'A', 12), &small);
    // The size is four times larger. Asking for more than three times leaves room for rounding to
    // whole pixels.
    EXPECT_GT(large.height, 3 * small.height);
    EXPECT_GT(font->glyph(U'A', 100000).height, large.height);  // clamped, not refused
}

}  // namespace
}  // namespace th
