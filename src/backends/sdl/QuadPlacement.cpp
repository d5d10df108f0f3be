// Turns an object's world transform into what SDL's copy calls take.
#include "backends/sdl/QuadPlacement.h"

#include <cmath>
#include <numbers>

#include "backends/sdl/Letterbox.h"
#include "platform/Vec3.h"

namespace th {

namespace {

float length(Vec2 v) {
    return std::hypot(v.x, v.y);
}
float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

Vec2 project(const Mat34& world, const Letterbox& box, float x, float y) {
    const Vec3 p = world.apply(Vec3{x, y, 0.0F});
    return box.toPixels(Vec2{p.x, p.y});
}

}  // namespace

QuadPlacement QuadPlacement::of(const Mat34& world, const Rect& localRect, const Letterbox& box) {
    QuadPlacement q;
    q.corners = {project(world, box, localRect.left, localRect.top),
                 project(world, box, localRect.right, localRect.top),
                 project(world, box, localRect.right, localRect.bottom),
                 project(world, box, localRect.left, localRect.bottom)};
    q.centre = (q.corners[0] + q.corners[2]) * 0.5F;
    // Along the picture's rows, and down its columns, in pixels.
    const Vec2 across = q.corners[1] - q.corners[0];
    const Vec2 down = q.corners[3] - q.corners[0];
    q.width = length(across);
    q.height = length(down);
    if (q.degenerate()) {
        return q;
    }
    q.rectangular = std::abs(dot(across, down)) <= 1e-3F * q.width * q.height;
    const double radians = std::atan2(static_cast<double>(across.y), static_cast<double>(across.x));
    q.angleDegrees = radians * 180.0 / std::numbers::pi;
    // Turned clockwise by the angle, an unmirrored box's columns run this way.
    const Vec2 upright{static_cast<float>(-std::sin(radians)),
                       static_cast<float>(std::cos(radians))};
    q.flipVertical = dot(upright, down) < 0.0F;
    return q;
}

}  // namespace th
