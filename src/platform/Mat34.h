// A 3D affine transform (3x3 linear part plus translation) from an object's space to the canvas.
#pragma once

#include <optional>

#include "platform/Quaternion.h"
#include "platform/Vec2.h"
#include "platform/Vec3.h"

namespace th {

struct Mat34 {
    // Row-major linear part m[row][col]; the translation is the fourth column.
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t{};

    [[nodiscard]] static Mat34 compose(Vec3 translation, Quaternion rotation, Vec3 scale);
    [[nodiscard]] Mat34 operator*(const Mat34& o) const;
    [[nodiscard]] Vec3 apply(Vec3 p) const;
    [[nodiscard]] Vec3 applyLinear(Vec3 v) const;
    // Empty when the transform squashes space flat (a card seen edge-on).
    [[nodiscard]] std::optional<Mat34> inverse() const;

    // The projection onto the canvas plane, as a 2D affine map: what a back end draws with.
    [[nodiscard]] Vec2 xAxis2D() const { return {m[0][0], m[1][0]}; }
    [[nodiscard]] Vec2 yAxis2D() const { return {m[0][1], m[1][1]}; }
    [[nodiscard]] Vec2 origin2D() const { return {t.x, t.y}; }
};

}  // namespace th
