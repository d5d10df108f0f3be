// GLX's copy of part of the back buffer, found through SDL's window and its GL loader.
#include "backends/sdl/SubBufferPresent.h"

// Debian's SDL headers leave the X part of the window-system info to the program to ask for.
#define SDL_VIDEO_DRIVER_X11 1
#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <string_view>

#include "backends/common/DrawGeometry.h"

namespace th {
namespace {

template <class Function>
Function glFunction(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

bool listed(const char* extensions, std::string_view wanted) {
    std::string_view rest = extensions != nullptr ? extensions : "";
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == wanted) {
            return true;
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

}  // namespace

std::optional<SubBufferPresent> SubBufferPresent::of(SDL_Window* window, SDL_Renderer* renderer) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    // The renderer's context is current once it is made; an OpenGL reached through EGL has no
    // GLX context here.
    const auto currentContext = glFunction<void* (*)()>("glXGetCurrentContext");
    const auto extensionsOf =
        glFunction<const char* (*)(Display*, int)>("glXQueryExtensionsString");
    const auto copy = glFunction<CopySubBuffer>("glXCopySubBufferMESA");
    Display* display = info.info.x11.display;
    if (currentContext == nullptr || currentContext() == nullptr || extensionsOf == nullptr ||
        copy == nullptr ||
        !listed(extensionsOf(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer")) {
        return std::nullopt;
    }
    return SubBufferPresent(renderer, display, info.info.x11.window, copy);
}

void SubBufferPresent::present(const PixelRect& area) const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const PixelRect shown = intersect(area, {0, 0, width, height});
    if (empty(shown)) {
        return;
    }
    // Draws what SDL still holds back, with the renderer's context current for the copy.
    SDL_RenderFlush(renderer_);
    // GLX counts rows from the bottom.
    copy_(display_, drawable_, shown.x, height - shown.y - shown.h, shown.w, shown.h);
}

}  // namespace th
