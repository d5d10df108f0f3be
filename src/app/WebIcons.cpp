// The game's icon for the page's manifest, favicon and home-screen tile: the window icon's own
// painter, run by node at build time (scripts/web-icons.js turns the pixels into PNG files).
#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "assets/WindowIconPainter.h"

namespace {

std::vector<std::uint8_t>& lastIcon() {
    static std::vector<std::uint8_t> pixels;
    return pixels;
}

}  // namespace

extern "C" {

// Straight RGBA, side × side, valid until the next call; null for a side out of range.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* th_icon_paint(int side) {
    if (side < 1 || side > th::WindowIconPainter::largest) {
        return nullptr;
    }
    lastIcon() = th::WindowIconPainter::paint(side).rgba;
    return lastIcon().data();
}
}

int main() {
    return 0;
}
