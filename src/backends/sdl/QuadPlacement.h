// Where an object's rectangle lands in target pixels: the corners, and the same as a turned box.
#pragma once

#include <array>

#include "platform/Mat34.h"
#include "platform/Rect.h"
#include "platform/Vec2.h"

namespace th {

class Letterbox;

struct QuadPlacement {
    // Target pixels of the rectangle's top-left, top-right, bottom-right and bottom-left corners
    // (as the picture's rows run: its first row is the rectangle's top edge).
    std::array<Vec2, 4> corners{};
    // The same quad as an upright box of this size about its centre, turned clockwise by
    // angleDegrees, its picture mirrored top to bottom first when flipVertical.
    Vec2 centre{};
    float width = 0.0F;
    float height = 0.0F;
    double angleDegrees = 0.0;
    bool flipVertical = false;
    // False when the sides are not square to each other (a sheared parent); draw the corners.
    bool rectangular = true;

    // Too thin to show a pixel (a card seen edge-on).
    [[nodiscard]] bool degenerate() const { return width < 0.01F || height < 0.01F; }

    [[nodiscard]] static QuadPlacement of(const Mat34& world, const Rect& localRect,
                                          const Letterbox& box);
};

}  // namespace th
