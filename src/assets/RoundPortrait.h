// A picture cut for a round frame: its middle square, so it fills the frame at its own aspect,
// with everything outside the circle clear.
#pragma once

#include "platform/Picture.h"

namespace th {

class RoundPortrait {
  public:
    // A square as wide as the picture's shorter side, taken from its middle; the circle's edge
    // is smoothed over one pixel. An empty picture gives an empty one.
    [[nodiscard]] static Picture of(const Picture& source);
};

}  // namespace th
