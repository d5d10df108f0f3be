// Where a label's text sits within its rectangle.
#pragma once

#include <cstdint>

namespace th {

enum class TextAlignment : std::uint8_t {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

}  // namespace th
