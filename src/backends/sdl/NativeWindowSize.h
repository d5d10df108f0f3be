// The size the window system really gave a window, where SDL only repeats what it asked for.
#pragma once

#include <optional>

struct SDL_Window;

namespace th {

struct NativeSize {
    int width = 0;
    int height = 0;
};

class NativeWindowSize {
  public:
    // Asks the X server for the window's size; nothing on other window systems, whose answer
    // SDL already reports.
    [[nodiscard]] static std::optional<NativeSize> of(SDL_Window* window);
};

}  // namespace th
