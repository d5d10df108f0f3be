// The window's icon: three fanned cards showing a spade, a heart and a diamond.
#pragma once

#include "platform/Picture.h"

namespace th {

class WindowIconPainter {
  public:
    static constexpr int size = 64;

    [[nodiscard]] static Picture paint();
};

}  // namespace th
