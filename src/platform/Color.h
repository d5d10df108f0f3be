// A straight RGBA colour with channels from 0 to 1.
#pragma once

namespace th {

struct Color {
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    float a = 1.0F;

    friend bool operator==(const Color&, const Color&) = default;
    [[nodiscard]] static constexpr Color white() { return {1.0F, 1.0F, 1.0F, 1.0F}; }
    [[nodiscard]] static constexpr Color black() { return {0.0F, 0.0F, 0.0F, 1.0F}; }
};

}  // namespace th
