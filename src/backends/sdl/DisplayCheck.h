// Whether a window can open here, and the one line the game says when it cannot.
#pragma once

#include <string_view>

namespace th {

class DisplayCheck {
  public:
    static constexpr std::string_view kNoDisplay =
        "threehands: no display found; run with --headless (see --help)";

    // False when neither an X nor a Wayland display is named in the environment.
    [[nodiscard]] static bool named();
};

}  // namespace th
