// The label renderer: marked-up text to a picture, with the same measures the layout uses.
//
//   LabelStyle style;
//   style.sizePx = 28;
//   style.tabStops = {0, 120, 240};
//   Picture cell = TextRenderer::render("5\t3\t<#ff0000>-2</color>", style);
//
// Text is UTF-8 with `<#rrggbb>…</color>` colour tags, `\t` tab stops and `\n` line breaks.
// Text past the layout's bounds (TextLayout::maxGlyphs, maxLines, maxSide) is cut with "…", so
// even a megabyte of text gives a small picture. With no usable font on the machine every label
// comes out empty (a 0×0 picture, a zero size) and one line says why in the log.
#pragma once

#include <string_view>

#include "platform/Picture.h"
#include "text/LabelStyle.h"

namespace th {

class TextRenderer {
  public:
    // A transparent picture of measure()'s size with the text drawn in.
    [[nodiscard]] static Picture render(std::string_view text, const LabelStyle& style);
    [[nodiscard]] static TextSize measure(std::string_view text, const LabelStyle& style);
    // Draws over an existing picture, the label's box at (x, y); anything outside is clipped.
    static void drawInto(Picture& target, int x, int y, std::string_view text,
                         const LabelStyle& style);
};

}  // namespace th
