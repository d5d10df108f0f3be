// On X a full-screen request goes to the window manager; with none, nothing changes, yet SDL
// reports the size it asked for. The server itself says what the window is.
#include "backends/sdl/NativeWindowSize.h"

// Debian's SDL headers leave the X part of the window-system info to the program to ask for.
#define SDL_VIDEO_DRIVER_X11 1
#include <SDL.h>
#include <SDL_syswm.h>

namespace th {

std::optional<NativeSize> NativeWindowSize::of(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0) {
            return NativeSize{attributes.width, attributes.height};
        }
    }
    return std::nullopt;
}

}  // namespace th
