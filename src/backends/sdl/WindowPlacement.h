// Where the window opens: the size, place and full-screen state saved at the last close, when
// they still make sense on the displays there are now.
#pragma once

#include <span>
#include <string_view>

#include "backends/sdl/PixelRect.h"

namespace th {

class SettingsStore;

struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // The place is the display's centre: nothing saved, or the saved place is off every display.
    bool centred = true;
    bool fullscreen = false;

    friend bool operator==(const WindowGeometry&, const WindowGeometry&) = default;
};

class WindowPlacement {
  public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    // Below this the table's cards and labels no longer read.
    static constexpr int kMinWidth = 640;
    static constexpr int kMinHeight = 360;
    // Past this a saved size is damage, not a window.
    static constexpr int kMaxSide = 16384;
    // This much of a window must lie on one display for the player to reach its title bar.
    static constexpr int kMinVisible = 64;

    static constexpr std::string_view kWidthKey = "WindowWidth";
    static constexpr std::string_view kHeightKey = "WindowHeight";
    static constexpr std::string_view kXKey = "WindowX";
    static constexpr std::string_view kYKey = "WindowY";
    static constexpr std::string_view kFullscreenKey = "WindowFullscreen";

    // The default 1280×720 centred, unless the store holds a size of at least the minimum and,
    // for the place, one that keeps the window on one of `displays`.
    [[nodiscard]] static WindowGeometry restore(SettingsStore& store,
                                                std::span<const PixelRect> displays);
    // The windowed size and place (kept while full screen) and whether it is full screen.
    static void save(SettingsStore& store, const WindowGeometry& geometry);

    // Whether a window at this place and size shows enough of itself on one of the displays.
    [[nodiscard]] static bool onSomeDisplay(const WindowGeometry& geometry,
                                            std::span<const PixelRect> displays);
};

}  // namespace th
