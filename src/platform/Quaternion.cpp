// Orientation arithmetic for turns and flips.
#include "platform/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace th {
namespace {
// Orientations are built from axis turns in degrees, combined by multiplication and applied to
// vectors. In a product the right operand acts first on a vector. Functions that need unit length
// normalise their own copies, and a zero quaternion is treated as the identity.
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0F;
}  // namespace

Quaternion Quaternion::fromAxisAngle(Vec3 axis, float degrees) {
    const float len = axis.length();
    if (len <= 0.0F) {
        return identity();
    }
    const float half = degrees * kDegToRad * 0.5F;
    // Dividing by the length lets the axis have any size. The angle is halved because rotate
    // multiplies by the quaternion on both sides: 90 degrees about z gives w and z of about 0.707.
    const float s = std::sin(half) / len;
    return {std::cos(half), axis.x * s, axis.y * s, axis.z * s};
}

Quaternion Quaternion::fromEulerDegrees(Vec3 degrees) {
    // Own axes in the order x, y, z: the later turns apply in the already-turned frame.
    return fromAxisAngle({1, 0, 0}, degrees.x) * fromAxisAngle({0, 1, 0}, degrees.y) *
           fromAxisAngle({0, 0, 1}, degrees.z);
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
}

Quaternion Quaternion::inverse() const {
    const float n = w * w + x * x + y * y + z * z;
    if (n <= 0.0F) {
        return identity();
    }
    // Dividing by the squared length makes this a true inverse for quaternions that are not unit
    // length, so rotate keeps a vector's length for them too.
    return {w / n, -x / n, -y / n, -z / n};
}

Quaternion Quaternion::normalized() const {
    const float n = std::sqrt(w * w + x * x + y * y + z * z);
    if (n <= 0.0F) {
        return identity();
    }
    return {w / n, x / n, y / n, z / n};
}

Vec3 Quaternion::rotate(Vec3 v) const {
    const Quaternion p{0.0F, v.x, v.y, v.z};
    const Quaternion r = (*this) * p * inverse();
    return {r.x, r.y, r.z};
}

float Quaternion::screenAngleDegrees() const {
    // The drawn x axis, projected onto the screen.
    const Vec3 ax = rotate({1, 0, 0});
    // The x axis points along the line of sight, as after a 90 degree turn about y, and has no
    // direction on screen. The y axis is used instead, measured from straight up, so an upright
    // one gives 0.
    if (std::abs(ax.x) < 1e-6F && std::abs(ax.y) < 1e-6F) {
        const Vec3 ay = rotate({0, 1, 0});
        return std::atan2(-ay.x, ay.y) / kDegToRad;
    }
    return std::atan2(ax.y, ax.x) / kDegToRad;
}

Quaternion Quaternion::slerp(Quaternion from, Quaternion to, float t) {
    t = std::clamp(t, 0.0F, 1.0F);
    from = from.normalized();
    to = to.normalized();
    float cosAngle = from.w * to.w + from.x * to.x + from.y * to.y + from.z * to.z;
    // A quaternion and its negative are the same orientation, so flipping one makes the blend take
    // the shorter way round.
    if (cosAngle < 0.0F) {
        to = {-to.w, -to.x, -to.y, -to.z};
        cosAngle = -cosAngle;
    }
    float a = 1.0F - t;
    float b = t;
    // For nearly equal orientations the sine is close to 0 and dividing by it would be unstable,
    // so the linear weights stay and the final normalising restores unit length.
    if (cosAngle < 0.9995F) {
        const float angle = std::acos(cosAngle);
        const float s = std::sin(angle);
        a = std::sin((1.0F - t) * angle) / s;
        b = std::sin(t * angle) / s;
    }
    return Quaternion{a * from.w + b * to.w, a * from.x + b * to.x, a * from.y + b * to.y,
                      a * from.z + b * to.z}
        .normalized();
}

float Quaternion::angleBetween(Quaternion a, Quaternion b) {
    a = a.normalized();
    b = b.normalized();
    // The absolute value treats opposite signs as the same orientation, and the cap keeps rounding
    // from pushing acos out of its domain. For the identity and a 90 degree turn d is about 0.707,
    // whose 45 degrees are doubled to 90.
    const float d = std::min(1.0F, std::abs(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z));
    return 2.0F * std::acos(d) / kDegToRad;
}

}  // namespace th
