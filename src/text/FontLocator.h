// Where the game looks for its TrueType fonts, and the order it tries them in.
#pragma once

#include <string>
#include <vector>

namespace th {

// The places to look. The game builds one from the environment; tests build their own.
struct FontSearch {
    // The player's choice (--font, or THREEHANDS_FONT); empty when none.
    std::string overridePath;
    std::string regularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string boldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // Any .ttf under here is the last resort (THREEHANDS_FONT_DIR replaces it).
    std::string searchRoot = "/usr/share/fonts";
};

class FontLocator {
  public:
    // The default search with THREEHANDS_FONT and THREEHANDS_FONT_DIR applied.
    [[nodiscard]] static FontSearch fromEnvironment();

    // The named files worth trying, best first. Bold prefers bold files, then regular ones.
    [[nodiscard]] static std::vector<std::string> preferred(const FontSearch& search, bool bold);
    // Every .ttf under the search root, the likeliest faces first; only read when the named
    // files all fail, since walking a font tree costs time at start-up.
    [[nodiscard]] static std::vector<std::string> scanned(const FontSearch& search, bool bold);

    // "X.ttf" -> "X-Bold.ttf": the bold face that usually sits next to a chosen font.
    [[nodiscard]] static std::string boldSibling(const std::string& path);
};

}  // namespace th
