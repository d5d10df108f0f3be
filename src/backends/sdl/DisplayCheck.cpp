// Starts SDL's video for a moment, as the window will, and looks at the driver it found.
#include "backends/sdl/DisplayCheck.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace th {
namespace {

bool set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

bool exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

}  // namespace

std::string DisplayCheck::likelyDrivers() {
    std::string drivers;
    const auto add = [&drivers](const char* name) {
        drivers += (drivers.empty() ? "" : ",") + std::string(name);
    };
    if (set("DISPLAY")) {
        add("x11");
    }
    // A Wayland client finds the compositor at wayland-0 when no name is given.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (set("WAYLAND_DISPLAY") || set("WAYLAND_SOCKET") ||
        (runtime != nullptr && *runtime == '/' && exists(std::string(runtime) + "/wayland-0"))) {
        add("wayland");
    }
    if (drivers.empty() && exists("/dev/dri")) {
        add("KMSDRM");
    }
    return drivers;
}

bool DisplayCheck::chooseDrivers() {
    if (set("SDL_VIDEODRIVER")) {
        return true;
    }
    const std::string drivers = likelyDrivers();
    // Only these are tried: SDL on its own would try Wayland without a runtime folder (which
    // prints a line of its own) and end on its offscreen driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    return !drivers.empty();
}

bool DisplayCheck::startedOnADisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) {
        return false;
    }
    const std::string_view name(driver);
    if (name != "offscreen" && name != "dummy") {
        return true;
    }
    // SDL falls back to drawing nowhere when it finds no display; that counts only when asked.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked != nullptr && SDL_strcasecmp(asked, driver) == 0;
}

namespace {

bool held = false;

}  // namespace

bool DisplayCheck::availableForWindow() {
    // Read when the video starts, so it is set for the window's video here.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (chooseDrivers() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        if (startedOnADisplay()) {
            held = true;
            return true;
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
    return false;
}

void DisplayCheck::releaseHeld() {
    if (std::exchange(held, false)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool DisplayCheck::available() {
    // Silent either way: the caller says the one line there is to say.
    bool found = false;
    if (chooseDrivers() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        found = startedOnADisplay();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // SDL keeps its desktop-bus link (made even by a video start that failed) until SDL_Quit.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
    return found;
}

}  // namespace th
