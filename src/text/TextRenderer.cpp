// Drawing laid-out glyphs into pictures.
#include "text/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "text/Font.h"
#include "text/Fonts.h"
#include "text/TextLayout.h"

namespace th {

namespace {

// Draws labels by laying the text out and blending each glyph's coverage into a picture. measure,
// render and drawInto take the face from Fonts and build the layout the same way, so the measured
// size matches the drawn one for the same text, style and face. drawGlyph turns pen position and
// baseline into a target rectangle and clips it, which lets a label lie partly or wholly outside
// the picture.
void drawGlyph(Picture& target, int originX, int originY, const PlacedGlyph& placed) {
    const Glyph& g = *placed.glyph;
    const int left = originX + static_cast<int>(std::lround(placed.x)) + g.left;
    const int top = originY + placed.baseline + g.top;
    // These four bounds are in the glyph's own columns and rows: left = -3 starts at column 3, and
    // a glyph wholly outside leaves an empty range.
    const int x0 = std::max(0, -left);
    const int y0 = std::max(0, -top);
    const int x1 = std::min(g.width, target.width - left);
    const int y1 = std::min(g.height, target.height - top);
    for (int y = y0; y < y1; ++y) {
        // Rows follow each other without padding, g.width bytes to a row.
        const std::uint8_t* row = &g.coverage[static_cast<std::size_t>(y * g.width)];
        for (int x = x0; x < x1; ++x) {
            if (row[x] != 0) {
                blendOver(target.pixel(left + x, top + y), placed.colour, row[x]);
            }
        }
    }
}

}  // namespace

TextSize TextRenderer::measure(std::string_view text, const LabelStyle& style) {
    Font* font = Fonts::get(style.bold);
    if (font == nullptr) {
        return {};
    }
    return TextLayout(*font, text, style).size();
}

Picture TextRenderer::render(std::string_view text, const LabelStyle& style) {
    Font* font = Fonts::get(style.bold);
    if (font == nullptr) {
        return {};
    }
    const TextLayout layout(*font, text, style);
    // With a fixed box smaller than the text, drawGlyph cuts the glyphs at the picture's edge.
    Picture picture(layout.size().width, layout.size().height, "label");
    for (const PlacedGlyph& placed : layout.glyphs()) {
        drawGlyph(picture, 0, 0, placed);
    }
    return picture;
}

void TextRenderer::drawInto(Picture& target, int x, int y, std::string_view text,
                            const LabelStyle& style) {
    Font* font = Fonts::get(style.bold);
    if (font == nullptr || target.empty()) {
        return;
    }
    const TextLayout layout(*font, text, style);
    for (const PlacedGlyph& placed : layout.glyphs()) {
        drawGlyph(target, x, y, placed);
    }
}

}  // namespace th
