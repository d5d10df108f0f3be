// Line plots of the statistics screen, and its menu icon, drawn into pictures.
#pragma once

#include <span>

#include "platform/Picture.h"
#include "text/Colour.h"

namespace th {

class PlotPainter {
  public:
    static constexpr int kIconSize = 128;
    // Room between the picture's edge and the plotted area, in pixels.
    static constexpr int kInset = 14;

    // The values left to right, `low` at the bottom of the plotted area and `high` at the top,
    // over a faint grid; the area under the line is shaded and the latest value marked. No
    // values leave the grid alone; one value is a level line.
    [[nodiscard]] static Picture linePlot(std::span<const float> values, float low, float high,
                                          int width, int height, Colour line);
    // A bar chart on a round button face, matching the menu's icons.
    [[nodiscard]] static Picture statsIcon();
};

}  // namespace th
