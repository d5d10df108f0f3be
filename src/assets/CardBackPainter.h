// The card backs the shop offers: a printed pattern inside a white margin, all the same size
// as the faces.
#pragma once

#include <string_view>

#include "platform/Picture.h"

namespace th {

class CardBackPainter {
  public:
    static constexpr int count = 6;

    [[nodiscard]] static Picture paint(int id);
    [[nodiscard]] static std::string_view name(int id);
};

}  // namespace th
