// Plain arithmetic both window back ends draw with: clip rectangles and pictures kept in shape.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "backends/sdl/PixelRect.h"
#include "platform/Rect.h"

namespace th {

// The part two pixel rectangles share; empty (zero size) when they do not meet.
[[nodiscard]] inline PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w);
    const int bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// A rectangle that covers no pixel.
[[nodiscard]] inline bool empty(const PixelRect& r) {
    return r.w <= 0 || r.h <= 0;
}

// The smallest rectangle holding both; an empty one adds nothing.
[[nodiscard]] inline PixelRect unite(const PixelRect& a, const PixelRect& b) {
    if (empty(a)) {
        return b;
    }
    if (empty(b)) {
        return a;
    }
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.w, b.x + b.w);
    const int bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

// A picture of width × height fitted inside the box (or covering it) at its own aspect ratio,
// centred.
[[nodiscard]] inline Rect fitted(const Rect& box, int width, int height, bool cover = false) {
    const float pictureAspect = static_cast<float>(width) / static_cast<float>(height);
    float w = box.width();
    float h = box.height();
    if (w <= 0.0F || h <= 0.0F) {
        return box;
    }
    if ((w / h > pictureAspect) != cover) {
        w = h * pictureAspect;
    } else {
        h = w / pictureAspect;
    }
    const float cx = (box.left + box.right) / 2.0F;
    const float cy = (box.bottom + box.top) / 2.0F;
    return {cx - w / 2.0F, cy - h / 2.0F, cx + w / 2.0F, cy + h / 2.0F};
}

// A colour channel from 0..1 to a byte.
[[nodiscard]] inline std::uint8_t channelByte(float c) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0F, 1.0F) * 255.0F));
}

}  // namespace th
