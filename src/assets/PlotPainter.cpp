// Drawing the statistics plots: grid, shaded area, the line and its latest point.
#include "assets/PlotPainter.h"

#include <algorithm>
#include <vector>

#include "assets/Canvas.h"

namespace th {
namespace {

// Builds two finished pictures through a Canvas: a line plot of a series of values, and a fixed
// icon with bars on a disc. The plot is layered back to front, so order matters: panel, grid,
// shaded area, line, then the marker on the last value. Values become points inside an inset
// rectangle, and those same points serve the area, the line and the marker.
constexpr int kGridLines = 4;
constexpr float kLineWidth = 4.0F;
constexpr float kDot = 7.0F;

Colour withAlpha(Colour c, std::uint8_t alpha) {
    return {c.r, c.g, c.b, alpha};
}

void grid(Canvas& c, float x0, float y0, float w, float h) {
    for (int i = 0; i <= kGridLines; ++i) {
        const float y = y0 + h * static_cast<float>(i) / kGridLines;
        // The loop includes both ends, so four steps give five lines; the last, at the bottom, is
        // drawn twice as thick as the base line.
        c.line(x0, y, x0 + w, y, i == kGridLines ? 2.0F : 1.0F, hexColour(0xFFFFFF, 40));
    }
}

}  // namespace

Picture PlotPainter::linePlot(std::span<const float> values, float low, float high, int width,
                              int height, Colour line) {
    Picture picture(width, height, "statistics plot");
    Canvas c(picture);
    c.clear(hexColour(0x000000, 0));
    c.roundedRect(0, 0, static_cast<float>(width), static_cast<float>(height), 16,
                  hexColour(0x000000, 90));
    const float x0 = kInset;
    const float y0 = kInset;
    const float w = static_cast<float>(width - 2 * kInset);
    const float h = static_cast<float>(height - 2 * kInset);
    grid(c, x0, y0, w, h);
    if (values.empty()) {
        return picture;
    }
    // A flat or reversed range would divide by zero or turn the plot over, so it counts as 1 wide:
    // low = high = 5 puts a value of 5 on the bottom line.
    const float span = high > low ? high - low : 1.0F;
    std::vector<Vec2> points;
    points.reserve(values.size() + 1);
    // Gaps between points, not points: five values make four steps, so the last lands exactly on
    // the right edge. At least 1, so a single value does not divide by zero.
    const std::size_t steps = std::max<std::size_t>(values.size() - 1, 1);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float share = std::clamp((values[i] - low) / span, 0.0F, 1.0F);
        const float x = x0 + w * static_cast<float>(i) / static_cast<float>(steps);
        points.push_back({x, y0 + h * (1.0F - share)});
    }
    if (values.size() == 1) {
        points.push_back({x0 + w, points.front().y});
    }
    // The line's points run left to right; the two added corners go down at the right end and back
    // along the bottom to close the shape.
    std::vector<Vec2> area = points;
    area.push_back({points.back().x, y0 + h});
    area.push_back({points.front().x, y0 + h});
    c.polygon(area, Paint::linear({0, y0}, {0, y0 + h}, withAlpha(line, 110), withAlpha(line, 8)));
    c.polyline(points, kLineWidth, line);
    // The smaller coloured disc, radius 4.5 on 7, leaves a white border 2.5 wide.
    c.circle(points.back().x, points.back().y, kDot, hexColour(0xFFFFFF));
    c.circle(points.back().x, points.back().y, kDot - 2.5F, line);
    return picture;
}

Picture PlotPainter::statsIcon() {
    Picture picture(kIconSize, kIconSize, "statistics icon");
    Canvas c(picture);
    c.clear(hexColour(0x000000, 0));
    c.circle(64, 67, 60, hexColour(0x000000, 80));
    c.circle(64, 64, 60, Paint::linear({0, 4}, {0, 124}, hexColour(0x52A893), hexColour(0x1D5C4D)));
    c.ring(64, 64, 57, 3, hexColour(0xFFFFFF, 70));
    // Each pair is a bar's centre x and its height, standing on y = 92: {34, 30} covers x 27 to 41
    // and y 62 to 92.
    const float bars[][2] = {{34, 30}, {54, 48}, {74, 38}, {94, 60}};
    for (const auto& bar : bars) {
        c.roundedRect(bar[0] - 7, 92 - bar[1], 14, bar[1], 3, hexColour(0xFFFFFF));
    }
    c.line(26, 94, 102, 94, 4, hexColour(0xFFFFFF));
    return picture;
}

}  // namespace th
