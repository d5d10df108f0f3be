// An 8-bit straight RGBA colour, shared by the lettering and the drawn art.
#pragma once

#include <cstdint>

namespace th {

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr bool operator==(const Colour&) const = default;

    // The same colour with another opacity, 0..255.
    [[nodiscard]] constexpr Colour withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
};

// 0xRRGGBB written the way designers quote colours.
[[nodiscard]] constexpr Colour hexColour(std::uint32_t rgb, std::uint8_t alpha = 255) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), alpha};
}

}  // namespace th

namespace th {

// Lays `colour` at `coverage` (0..255) over one straight-alpha RGBA pixel.
inline void blendOver(std::uint8_t* pixel, Colour colour, int coverage) {
    const int src = coverage * colour.a / 255;
    if (src <= 0) {
        return;
    }
    // Painting goes mostly wholly over or onto opaque ground: the same sums, with the divisions
    // by a number known here, which are several times cheaper.
    if (src == 255) {
        pixel[0] = colour.r;
        pixel[1] = colour.g;
        pixel[2] = colour.b;
        pixel[3] = 255;
        return;
    }
    const int dst = pixel[3];
    if (dst == 255) {
        const int through = 255 - src;
        pixel[0] = static_cast<std::uint8_t>((colour.r * src + pixel[0] * through) / 255);
        pixel[1] = static_cast<std::uint8_t>((colour.g * src + pixel[1] * through) / 255);
        pixel[2] = static_cast<std::uint8_t>((colour.b * src + pixel[2] * through) / 255);
        return;
    }
    const int keep = dst * (255 - src) / 255;  // what shows through, in alpha units
    const int out = src + keep;
    if (out <= 0) {
        return;
    }
    pixel[0] = static_cast<std::uint8_t>((colour.r * src + pixel[0] * keep) / out);
    pixel[1] = static_cast<std::uint8_t>((colour.g * src + pixel[1] * keep) / out);
    pixel[2] = static_cast<std::uint8_t>((colour.b * src + pixel[2] * keep) / out);
    pixel[3] = static_cast<std::uint8_t>(out);
}

}  // namespace th
