// Looks at the environment only: the video subsystem is not started for the check.
#include "backends/sdl/DisplayCheck.h"

#include <cstdlib>

namespace th {

namespace {
bool set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}
}  // namespace

bool DisplayCheck::named() {
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace th
