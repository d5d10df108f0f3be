// Placing the glyphs of a label: line breaks, wrapping, tab stops and alignment.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "text/Colour.h"
#include "text/LabelStyle.h"

namespace th {

class Font;
struct Glyph;

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    float x = 0.0F;    // pen position in the picture
    int baseline = 0;  // baseline row in the picture
    Colour colour;
};

class TextLayout {
  public:
    // What one label lays out at most, whatever it is given (a name typed a megabyte long):
    // past any bound the text is cut with an ellipsis, so its picture stays small.
    static constexpr std::size_t maxBytes = 16U * 1024U;  // of marked-up text read at all
    static constexpr std::size_t maxGlyphs = 4096;
    static constexpr int maxLines = 40;
    static constexpr int maxSide = 8192;  // the picture's width and height, in pixels

    // Lays the marked-up text out for one face; the glyphs point into the font's cache.
    TextLayout(Font& font, std::string_view text, const LabelStyle& style);

    [[nodiscard]] const TextSize& size() const { return size_; }
    [[nodiscard]] const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    // Whether the text was cut to stay within the bounds.
    [[nodiscard]] bool cut() const { return cut_; }

  private:
    struct Line {
        std::size_t first = 0;  // index into glyphs_
        float width = 0.0F;
    };

    void breakLines(Font& font, std::string_view text, const LabelStyle& style);
    void place(Font& font, const LabelStyle& style);
    [[nodiscard]] float nextTabStop(float x, const LabelStyle& style) const;
    [[nodiscard]] int lineHeight(Font& font, const LabelStyle& style) const;
    void endWithEllipsis(Font& font, int size, float x, float limit, Colour colour);

    std::vector<PlacedGlyph> glyphs_;
    std::vector<Line> lines_;
    TextSize size_;
    bool cut_ = false;
};

}  // namespace th
