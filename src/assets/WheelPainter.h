// The fortune wheel's face with its twelve prize labels, and the pointer above it.
#pragma once

#include <span>

#include "platform/Picture.h"

namespace th {

class WheelPainter {
  public:
    static constexpr int kSectors = 12;
    static constexpr int kPointerWidth = 120;
    static constexpr int kPointerHeight = 150;

    // A round face `size` pixels across. Sector k (0 to 11) is centred 12 - 30k degrees
    // anticlockwise from the top, so it sits under a pointer at the top when the face is turned
    // by 30k - 12 degrees; it is lettered with labels[k]. Fewer than twelve labels leave the rest
    // blank.
    [[nodiscard]] static Picture face(std::span<const int> labels, int size);
    // A gold pointer whose tip is at the middle of its bottom edge.
    [[nodiscard]] static Picture pointer();
};

}  // namespace th
