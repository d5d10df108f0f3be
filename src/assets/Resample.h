// Resizing pictures: area averaging when shrinking, bilinear when growing.
#pragma once

#include "platform/Picture.h"

namespace th {

class Resample {
  public:
    // A new picture of the given size, filtered in premultiplied alpha so edges do not darken.
    [[nodiscard]] static Picture scaled(const Picture& source, int width, int height);
    // Bilinear sample at a source position (pixel centres at +0.5), premultiplied RGBA 0..255.
    static void samplePremultiplied(const Picture& source, float x, float y, float out[4]);
};

}  // namespace th
