// A full orientation, for card flips and turns that go beyond the screen plane.
#pragma once

#include "platform/Vec3.h"

namespace th {

struct Quaternion {
    float w = 1.0F;
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;

    friend bool operator==(const Quaternion&, const Quaternion&) = default;

    [[nodiscard]] static Quaternion identity() { return {}; }
    // Turns about x, then y, then z of the object's own axes, in degrees.
    [[nodiscard]] static Quaternion fromEulerDegrees(Vec3 degrees);
    [[nodiscard]] static Quaternion fromAxisAngle(Vec3 axis, float degrees);
    // Shortest-path spherical interpolation; t is clamped to [0, 1].
    [[nodiscard]] static Quaternion slerp(Quaternion from, Quaternion to, float t);

    [[nodiscard]] Quaternion operator*(const Quaternion& o) const;
    [[nodiscard]] Quaternion inverse() const;
    [[nodiscard]] Quaternion normalized() const;
    [[nodiscard]] Vec3 rotate(Vec3 v) const;
    // The turn about the screen axis, in degrees (-180, 180], as seen when drawing.
    [[nodiscard]] float screenAngleDegrees() const;
    // Angle between two orientations, in degrees.
    [[nodiscard]] static float angleBetween(Quaternion a, Quaternion b);
};

}  // namespace th
