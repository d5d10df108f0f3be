// Placing the glyphs of a label: line breaks, wrapping, tab stops and alignment.
#pragma once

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
    // Lays the marked-up text out for one face; the glyphs point into the font's cache.
    TextLayout(Font& font, std::string_view text, const LabelStyle& style);

    [[nodiscard]] const TextSize& size() const { return size_; }
    [[nodiscard]] const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }

  private:
    struct Line {
        std::size_t first = 0;  // index into glyphs_
        float width = 0.0F;
    };

    void breakLines(Font& font, std::string_view text, const LabelStyle& style);
    void place(Font& font, const LabelStyle& style);
    [[nodiscard]] float nextTabStop(float x, const LabelStyle& style) const;

    std::vector<PlacedGlyph> glyphs_;
    std::vector<Line> lines_;
    TextSize size_;
};

}  // namespace th
