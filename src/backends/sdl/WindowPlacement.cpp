// Reads back the saved window, refusing sizes and places that no longer fit.
#include "backends/sdl/WindowPlacement.h"

#include <algorithm>

#include "platform/SettingsStore.h"

namespace th {
namespace {

bool sizeAllowed(int width, int height) {
    return width >= WindowPlacement::kMinWidth && height >= WindowPlacement::kMinHeight &&
           width <= WindowPlacement::kMaxSide && height <= WindowPlacement::kMaxSide;
}

// The length two spans share; in 64 bits, as a saved place near INT_MAX must not wrap.
long long overlap(long long from, long long length, long long otherFrom, long long otherLength) {
    return std::min(from + length, otherFrom + otherLength) - std::max(from, otherFrom);
}

}  // namespace

bool WindowPlacement::onSomeDisplay(const WindowGeometry& geometry,
                                    std::span<const PixelRect> displays) {
    return std::any_of(displays.begin(), displays.end(), [&geometry](const PixelRect& d) {
        // The top strip of the window holds its title bar: that is what must be reachable.
        return overlap(geometry.x, geometry.width, d.x, d.w) >= kMinVisible &&
               overlap(geometry.y, kMinVisible, d.y, d.h) >= kMinVisible;
    });
}

WindowGeometry WindowPlacement::restore(SettingsStore& store, std::span<const PixelRect> displays) {
    WindowGeometry geometry{0, 0, kDefaultWidth, kDefaultHeight, true, false};
    geometry.fullscreen = store.getInt(kFullscreenKey) == 1;
    if (!store.hasKey(kWidthKey) || !store.hasKey(kHeightKey)) {
        return geometry;
    }
    const int width = store.getInt(kWidthKey);
    const int height = store.getInt(kHeightKey);
    if (!sizeAllowed(width, height)) {
        return geometry;
    }
    geometry.width = width;
    geometry.height = height;
    if (!store.hasKey(kXKey) || !store.hasKey(kYKey)) {
        return geometry;
    }
    WindowGeometry placed = geometry;
    placed.x = store.getInt(kXKey);
    placed.y = store.getInt(kYKey);
    placed.centred = false;
    return onSomeDisplay(placed, displays) ? placed : geometry;
}

void WindowPlacement::save(SettingsStore& store, const WindowGeometry& geometry) {
    if (sizeAllowed(geometry.width, geometry.height)) {
        store.setInt(kWidthKey, geometry.width);
        store.setInt(kHeightKey, geometry.height);
        store.setInt(kXKey, geometry.x);
        store.setInt(kYKey, geometry.y);
    }
    store.setInt(kFullscreenKey, geometry.fullscreen ? 1 : 0);
}

}  // namespace th
