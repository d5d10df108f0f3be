// Menu icons: a white glyph on a round coloured button face; the coin is a coin.
#pragma once

#include <string_view>

#include "assets/MenuIcon.h"
#include "platform/Picture.h"

namespace th {

class IconPainter {
  public:
    static constexpr int size = 128;

    [[nodiscard]] static Picture paint(MenuIcon icon);
    [[nodiscard]] static std::string_view name(MenuIcon icon);
};

}  // namespace th
