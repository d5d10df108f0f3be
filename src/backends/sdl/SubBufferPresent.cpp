// GLX's copy of part of the back buffer, found through SDL's window and the GLX library.
#include "backends/sdl/SubBufferPresent.h"

// Debian's SDL headers leave the X part of the window-system info to the program to ask for.
#define SDL_VIDEO_DRIVER_X11 1
#include <SDL.h>
#include <SDL_syswm.h>

#include <dlfcn.h>

#include <algorithm>
#include <string_view>

#include "backends/common/DrawGeometry.h"

namespace th {
namespace {

// GLX's own entry points, from the GLX library SDL loaded for the window (none when it has not):
// asked through SDL's loader, an OpenGL reached through EGL could answer with stubs.
template <class Function>
Function glxFunction(const char* name) {
    static void* const glx = dlopen("libGL.so.1", RTLD_NOW | RTLD_NOLOAD);
    return glx != nullptr ? reinterpret_cast<Function>(dlsym(glx, name)) : nullptr;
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
    const auto currentContext = glxFunction<void* (*)()>("glXGetCurrentContext");
    const auto extensionsOf =
        glxFunction<const char* (*)(Display*, int)>("glXQueryExtensionsString");
    using ProcAddress = void (*(*)(const unsigned char*))();
    const auto procAddress = glxFunction<ProcAddress>("glXGetProcAddressARB");
    const auto copy = procAddress != nullptr
                          ? reinterpret_cast<CopySubBuffer>(procAddress(
                                reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")))
                          : nullptr;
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
