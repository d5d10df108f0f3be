// Screen backgrounds for the shop: calm scenes and patterns behind the menu and the table.
#pragma once

#include <string_view>

#include "platform/Picture.h"

namespace th {

class BackgroundPainter {
  public:
    // Half the 1920 × 1080 canvas; the screen scales it up, and soft art loses nothing by it.
    static constexpr int width = 960;
    static constexpr int height = 540;
    static constexpr int count = 16;

    [[nodiscard]] static Picture paint(int id);
    [[nodiscard]] static std::string_view name(int id);
};

}  // namespace th
