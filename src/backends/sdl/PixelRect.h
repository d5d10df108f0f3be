// A rectangle of whole target pixels: top-left origin, y down.
#pragma once

namespace th {

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace th
