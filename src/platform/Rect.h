// An axis-aligned rectangle on the canvas plane (y up), used for clipping and bounds.
#pragma once

#include <algorithm>

#include "platform/Vec2.h"

namespace th {

struct Rect {
    float left = 0.0F;
    float bottom = 0.0F;
    float right = 0.0F;
    float top = 0.0F;

    friend bool operator==(const Rect&, const Rect&) = default;
    [[nodiscard]] float width() const { return right - left; }
    [[nodiscard]] float height() const { return top - bottom; }
    [[nodiscard]] bool empty() const { return right <= left || top <= bottom; }
    [[nodiscard]] bool contains(Vec2 p) const {
        return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
    }
    [[nodiscard]] Rect intersect(const Rect& o) const {
        return {std::max(left, o.left), std::max(bottom, o.bottom), std::min(right, o.right),
                std::min(top, o.top)};
    }
};

}  // namespace th
