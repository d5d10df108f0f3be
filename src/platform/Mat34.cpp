// Affine transforms from object space to the canvas.
#include "platform/Mat34.h"

#include <cmath>

namespace th {

// Builds, chains and inverts affine transforms. A composed matrix scales a point, then turns it,
// then moves it; a product applies its right-hand operand first, so an outer transform goes on the
// left. The product and the inverse both get their translation by running one through the linear
// part.
Mat34 Mat34::compose(Vec3 translation, Quaternion rotation, Vec3 scale) {
    Mat34 out;
    out.t = translation;
    // Most objects are not turned at all; their matrix is only the scale.
    if (rotation.x == 0.0F && rotation.y == 0.0F && rotation.z == 0.0F && rotation.w > 0.0F) {
        out.m[0][0] = scale.x;
        out.m[1][1] = scale.y;
        out.m[2][2] = scale.z;
        return out;
    }
    // The columns are the images of the scaled axes, which puts scaling before turning.
    const Quaternion q = rotation.normalized();
    const Vec3 cols[3] = {q.rotate({scale.x, 0, 0}), q.rotate({0, scale.y, 0}),
                          q.rotate({0, 0, scale.z})};
    for (int c = 0; c < 3; ++c) {
        out.m[0][c] = cols[c].x;
        out.m[1][c] = cols[c].y;
        out.m[2][c] = cols[c].z;
    }
    return out;
}

Mat34 Mat34::operator*(const Mat34& o) const {
    Mat34 out;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            out.m[r][c] = m[r][0] * o.m[0][c] + m[r][1] * o.m[1][c] + m[r][2] * o.m[2][c];
        }
    }
    // The right side's offset passes through the left transform: with a left scale of 2 and offset
    // 10, a right offset of 3 becomes 16.
    out.t = apply(o.t);
    return out;
}

Vec3 Mat34::applyLinear(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vec3 Mat34::apply(Vec3 p) const {
    return applyLinear(p) + t;
}

std::optional<Mat34> Mat34::inverse() const {
    const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                      m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                      m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    // The determinant is a volume factor, so tiny scales count as flat too: 0.0005 on each axis
    // gives 1.25e-10.
    if (std::abs(det) < 1e-9F) {
        return std::nullopt;
    }
    const float k = 1.0F / det;
    Mat34 inv;
    // Transposed cofactors over the determinant.
    inv.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * k;
    inv.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * k;
    inv.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * k;
    inv.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * k;
    inv.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * k;
    inv.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * k;
    inv.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * k;
    inv.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * k;
    inv.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * k;
    // Undoing q = Lp + t gives p = L⁻¹q - L⁻¹t, hence the negated offset.
    const Vec3 it = inv.applyLinear(t);
    inv.t = {-it.x, -it.y, -it.z};
    return inv;
}

}  // namespace th
