// The window's icon: three fanned cards showing a spade, a heart and a diamond.
#pragma once

#include <string>

#include "platform/Picture.h"

namespace th {

class WindowIconPainter {
  public:
    static constexpr int size = 64;
    // Icon themes go up to this side; the picture is refused above it.
    static constexpr int largest = 1024;

    [[nodiscard]] static Picture paint() { return paint(size); }
    // The icon `side` pixels square (1..largest), drawn at least four times finer and shrunk.
    [[nodiscard]] static Picture paint(int side);
    // The same shapes as a scalable SVG document, `side` units square.
    [[nodiscard]] static std::string svg(int side = 256);
};

}  // namespace th
