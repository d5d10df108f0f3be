// The canvas every screen is laid out on, and the move between canvas units and top-left pixels.
#pragma once

#include "platform/Vec2.h"

namespace th {

// World coordinates: canvas units, origin at the centre of the 1920x1080 canvas, x right, y up.
struct LayoutCanvas {
    static constexpr float kWidth = 1920.0F;
    static constexpr float kHeight = 1080.0F;

    // From canvas units to a top-left origin with y down (what image and window APIs use).
    [[nodiscard]] static Vec2 toTopLeft(Vec2 world) {
        return {world.x + kWidth / 2.0F, kHeight / 2.0F - world.y};
    }
    [[nodiscard]] static Vec2 fromTopLeft(Vec2 topLeft) {
        return {topLeft.x - kWidth / 2.0F, kHeight / 2.0F - topLeft.y};
    }
};

}  // namespace th
