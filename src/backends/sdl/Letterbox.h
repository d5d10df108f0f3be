// Fits the 1920x1080 canvas into a target of any pixel size, with bars where the shapes differ.
#pragma once

#include "backends/sdl/PixelRect.h"
#include "platform/Rect.h"
#include "platform/Vec2.h"

namespace th {

class Letterbox {
  public:
    Letterbox() = default;
    // The largest canvas that fits a target of this many pixels, centred in it.
    [[nodiscard]] static Letterbox fit(int targetWidth, int targetHeight);

    // Pixels per canvas unit.
    [[nodiscard]] float scale() const { return scale_; }
    // Where the canvas lies in the target, in whole pixels.
    [[nodiscard]] PixelRect canvasArea() const;
    [[nodiscard]] int targetWidth() const { return targetWidth_; }
    [[nodiscard]] int targetHeight() const { return targetHeight_; }
    // The whole target in canvas units: the canvas, longer along the axis the bars would take.
    [[nodiscard]] Vec2 viewSize() const;

    [[nodiscard]] Vec2 toPixels(Vec2 canvasPoint) const;
    [[nodiscard]] Vec2 toCanvas(Vec2 pixel) const;
    // A canvas rectangle as the pixels it covers (rounded outwards, kept inside the target).
    [[nodiscard]] PixelRect toPixels(const Rect& canvasRect) const;
    // Whether a target pixel shows the canvas rather than a bar.
    [[nodiscard]] bool showsCanvas(Vec2 pixel) const;

  private:
    float scale_ = 1.0F;
    float offsetX_ = 0.0F;
    float offsetY_ = 0.0F;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
};

}  // namespace th
