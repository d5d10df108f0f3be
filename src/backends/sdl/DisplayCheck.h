// Whether a window can open here, and the one line the game says when it cannot.
#pragma once

#include <string_view>

namespace th {

class DisplayCheck {
  public:
    static constexpr std::string_view kNoDisplay =
        "threehands: no display found; run with --headless (see --help)";

    // Asks SDL itself: true when its video starts, on whatever driver it finds (an X or
    // Wayland display, named or at its default socket, or the driver SDL_VIDEODRIVER names).
    // The variables alone are not enough: Wayland answers unnamed on wayland-0, and a named X
    // display may be gone. The video is stopped again before it returns.
    [[nodiscard]] static bool available();
};

}  // namespace th
