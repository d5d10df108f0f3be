// Whether a window can open here, and the one line the game says when it cannot.
#pragma once

#include <string>
#include <string_view>

namespace th {

class DisplayCheck {
  public:
    static constexpr std::string_view kNoDisplay =
        "threehands: no display found; run with --headless (see --help)";

    // Asks SDL itself: true when its video starts on a display (an X or Wayland display, named
    // or at its default socket, the console), or on the driver SDL_VIDEODRIVER names. The
    // variables alone are not enough: Wayland answers unnamed on wayland-0, a named X display
    // may be gone, and SDL_VIDEODRIVER may name a driver that needs neither. The video is
    // stopped again before it returns.
    [[nodiscard]] static bool available();
    // available(), but a display found stays started for the window that opens next, which
    // takes it over (releaseHeld): starting SDL's video twice would delay the window.
    [[nodiscard]] static bool availableForWindow();
    // Lets go of the start availableForWindow() kept, once the window has started its own.
    static void releaseHeld();
    // With the video started: false when SDL fell back to its offscreen or dummy driver on its
    // own, which draws a window nobody can see.
    [[nodiscard]] static bool startedOnADisplay();
    // Unless SDL_VIDEODRIVER chooses, points SDL at the drivers likelyDrivers() names; false
    // when that is none, so the video need not be started at all.
    [[nodiscard]] static bool chooseDrivers();
    // "x11,wayland": X when DISPLAY is set, Wayland when a compositor is named or listens at
    // the default socket, the console's KMSDRM when neither and the machine has graphics.
    [[nodiscard]] static std::string likelyDrivers();
};

}  // namespace th
