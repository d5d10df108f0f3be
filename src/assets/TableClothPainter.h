// Table cloths: an oval felt table with a padded rim, transparent outside so the background
// shows around it.
#pragma once

#include <string_view>

#include "platform/Picture.h"

namespace th {

class TableClothPainter {
  public:
    static constexpr int width = 960;
    static constexpr int height = 540;
    static constexpr int count = 6;

    [[nodiscard]] static Picture paint(int id);
    [[nodiscard]] static std::string_view name(int id);
};

}  // namespace th
