// Affine transform arithmetic.
#include "assets/Affine.h"

#include <cmath>

namespace th {

// A quarter turn gives a = 0, b = 1, c = -1, d = 0, so (1, 0) goes to (0, 1), from right to down.
Affine Affine::rotate(float radians) {
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}

Affine Affine::halfTurnAbout(float cx, float cy) {
    return {-1, 0, 0, -1, 2 * cx, 2 * cy};
}

Affine Affine::after(const Affine& first) const {
    return {a * first.a + c * first.b,     b * first.a + d * first.b,
            a * first.c + c * first.d,     b * first.c + d * first.d,
            a * first.e + c * first.f + e, b * first.e + d * first.f + f};
}

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    // A determinant this close to zero cannot be divided by, so the result is a transform that
    // sends each point to (0, 0).
    if (std::fabs(det) < 1e-12F) {
        return {0, 0, 0, 0, 0, 0};
    }
    const float inv = 1.0F / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * f - d * e) * inv, (b * e - a * f) * inv};
}

float Affine::meanScale() const {
    return std::sqrt(std::fabs(a * d - b * c));
}

}  // namespace th
