// The canvas-to-pixel mapping every drawing and every pointer event goes through.
#include "backends/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/LayoutCanvas.h"

namespace th {

// Scales the canvas by the smaller of the two axis ratios and splits the leftover pixels evenly
// into bars, then converts points and rectangles both ways with that scale and offset. A 1280x1024
// target gives scale 2/3, a 1280x720 canvas and offsets 0 and 152. A target with a zero side gets
// a tiny positive scale instead, because toCanvas and viewSize divide by it.
Letterbox Letterbox::fit(int targetWidth, int targetHeight) {
    Letterbox box;
    box.targetWidth_ = std::max(0, targetWidth);
    box.targetHeight_ = std::max(0, targetHeight);
    const float w = static_cast<float>(box.targetWidth_);
    const float h = static_cast<float>(box.targetHeight_);
    box.scale_ = std::min(w / LayoutCanvas::kWidth, h / LayoutCanvas::kHeight);
    if (box.scale_ <= 0.0F) {
        // A minimised window: keep the maths finite, nothing is visible anyway.
        box.scale_ = 1.0F / LayoutCanvas::kWidth;
    }
    box.offsetX_ = (w - LayoutCanvas::kWidth * box.scale_) / 2.0F;
    box.offsetY_ = (h - LayoutCanvas::kHeight * box.scale_) / 2.0F;
    return box;
}

PixelRect Letterbox::canvasArea() const {
    return toPixels(Rect{-LayoutCanvas::kWidth / 2.0F, -LayoutCanvas::kHeight / 2.0F,
                         LayoutCanvas::kWidth / 2.0F, LayoutCanvas::kHeight / 2.0F});
}

// For a 1280x1024 target this is 1920x1536: the bars count as extra canvas units.
Vec2 Letterbox::viewSize() const {
    return {static_cast<float>(targetWidth_) / scale_, static_cast<float>(targetHeight_) / scale_};
}

Vec2 Letterbox::toPixels(Vec2 canvasPoint) const {
    const Vec2 topLeft = LayoutCanvas::toTopLeft(canvasPoint);
    return {offsetX_ + topLeft.x * scale_, offsetY_ + topLeft.y * scale_};
}

Vec2 Letterbox::toCanvas(Vec2 pixel) const {
    return LayoutCanvas::fromTopLeft(
        {(pixel.x - offsetX_) / scale_, (pixel.y - offsetY_) / scale_});
}

PixelRect Letterbox::toPixels(const Rect& canvasRect) const {
    const Vec2 topLeft = toPixels(Vec2{canvasRect.left, canvasRect.top});
    const Vec2 bottomRight = toPixels(Vec2{canvasRect.right, canvasRect.bottom});
    // A hair of slack so that an edge lying exactly on a pixel boundary stays on it.
    constexpr float kSlack = 1e-3F;
    // Left and top round down, right and bottom round up, so partly covered pixels count. The
    // slack absorbs float error: a left edge at 9.9995 gives 10, not 9, and a right edge at
    // 20.0005 gives 20, not 21.
    const int left = std::max(0, static_cast<int>(std::floor(topLeft.x + kSlack)));
    const int top = std::max(0, static_cast<int>(std::floor(topLeft.y + kSlack)));
    const int right = std::min(targetWidth_, static_cast<int>(std::ceil(bottomRight.x - kSlack)));
    const int bottom = std::min(targetHeight_, static_cast<int>(std::ceil(bottomRight.y - kSlack)));
    // A rectangle wholly outside the target ends with right below left, so its size is held at
    // zero.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

bool Letterbox::showsCanvas(Vec2 pixel) const {
    const Vec2 p = toCanvas(pixel);
    return std::abs(p.x) <= LayoutCanvas::kWidth / 2.0F &&
           std::abs(p.y) <= LayoutCanvas::kHeight / 2.0F;
}

}  // namespace th
