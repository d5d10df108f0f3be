// How a label is set: size, weight, colour, alignment, wrapping and tab stops.
#pragma once

#include <vector>

#include "text/Colour.h"

namespace th {

enum class HAlign { Left = 0, Centre = 1, Right = 2 };

struct LabelStyle {
    int sizePx = 32;  // the font's pixel height (ascent to descent)
    bool bold = false;
    Colour colour{255, 255, 255, 255};  // text outside colour tags
    HAlign align = HAlign::Left;
    bool centreVertically = false;  // within boxHeight; otherwise the text starts at the top
    int wrapWidth = 0;              // break lines at spaces to stay within this; 0: never wrap
    std::vector<int> tabStops;      // x offsets of the stops, ascending, from the label's left
    int tabSpacing = 0;             // stops every this many pixels after the listed ones; 0: 4 ems
    int boxWidth = 0;               // picture size; 0: as wide as the widest line
    int boxHeight = 0;              // 0: as tall as the lines
    float lineSpacing = 1.0F;       // multiple of the font's line height
};

// The size a label's picture gets, and how many lines it breaks into.
struct TextSize {
    int width = 0;
    int height = 0;
    int lines = 0;
    constexpr bool operator==(const TextSize&) const = default;
};

}  // namespace th
