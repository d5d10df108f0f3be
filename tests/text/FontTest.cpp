// Reading faces from bytes that may be anything: real fonts, damaged ones and noise.
#include "text/Font.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

namespace th {
namespace {

const std::string dejavuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::vector<std::uint8_t> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Everything a label asks of a face, so a damaged one that still loads is exercised in full.
void drawEverything(Font& font) {
    for (int size : {9, 32, Font::maxSizePx}) {
        for (char32_t c = 0x20; c < 0x180; ++c) {
            const Glyph& g = font.glyph(c, size);
            ASSERT_EQ(g.coverage.size(), static_cast<std::size_t>(g.width) * g.height);
            ASSERT_LE(g.width, 8 * size);
            ASSERT_LE(g.height, 8 * size);
            (void)font.kerning(c, U'A', size);
        }
        EXPECT_GT(font.lineMetrics(size).lineHeight(), 0.0F);
    }
}

TEST(Font, RealFaceLoadsFromBytesAndDrawsAntialiasedGlyphs) {
    const std::vector<std::uint8_t> bytes = bytesOf(dejavuSans);
    ASSERT_FALSE(bytes.empty());
    FontLoad load = Font::fromBytes(bytes, "sans");
    ASSERT_NE(load.font, nullptr) << load.error;
    EXPECT_TRUE(load.error.empty());
    EXPECT_EQ(load.font->path(), "sans");
    const Glyph& o = load.font->glyph(U'O', 40);
    bool partial = false;
    for (std::uint8_t v : o.coverage) {
        partial = partial || (v > 0 && v < 255);
    }
    EXPECT_TRUE(partial) << "edges should be shaded, not stepped";
    // The layout relies on ascent to descent spanning the pixel size.
    const LineMetrics m = load.font->lineMetrics(40);
    EXPECT_NEAR(m.ascent - m.descent, 40.0F, 0.01F);
    EXPECT_LT(load.font->kerning(U'T', U'o', 40), -1.0F);
    EXPECT_TRUE(load.font->covers(U'\u2026'));
    EXPECT_FALSE(load.font->covers(U'\U0010FFFD'));
}

TEST(Font, NoiseIsRefusedWithAReason) {
    std::mt19937 random(7);
    for (std::size_t length : {1U, 12U, 100U, 4096U, 200000U}) {
        std::vector<std::uint8_t> noise(length);
        for (auto& b : noise) {
            b = static_cast<std::uint8_t>(random());
        }
        const FontLoad load = Font::fromBytes(noise);
        EXPECT_EQ(load.font, nullptr) << length;
        EXPECT_FALSE(load.error.empty()) << length;
    }
    EXPECT_EQ(Font::fromBytes({}).error, "empty file");
}

// Damage a real face in random places: each result is refused or loads and draws, never worse.
TEST(Font, DamagedFacesAreRefusedOrDrawSafely) {
    const std::vector<std::uint8_t> original = bytesOf(dejavuSans);
    ASSERT_FALSE(original.empty());
    std::mt19937 random(11);
    for (int round = 0; round < 24; ++round) {
        std::vector<std::uint8_t> bytes = original;
        for (int k = 0; k < 64; ++k) {
            bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        }
        FontLoad load = Font::fromBytes(bytes);
        if (load.font) {
            drawEverything(*load.font);
        } else {
            EXPECT_FALSE(load.error.empty());
        }
    }
}

TEST(Font, MissingFilesAndFoldersAreNamedAsSuch) {
    EXPECT_EQ(Font::load("/nonexistent/font.ttf").error, "no such file");
    EXPECT_EQ(Font::load("/usr/share/fonts").error, "not a regular file");
}

}  // namespace
}  // namespace th
