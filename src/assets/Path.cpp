// Building and flattening outlines.
#include "assets/Path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace th {

namespace {

// Builds polygon outlines point by point, splitting curves into short chords. Each point passes
// through the current transform as it is stored, so changing the transform later affects only
// points added afterwards. Curves start from the pen position, which is kept untransformed, while
// the closed shapes append a whole contour and leave the pen alone. Hole variants trace the same
// points and then reverse their order.
constexpr float pi = std::numbers::pi_v<float>;

float distance(Vec2 p, Vec2 q) {
    return std::hypot(q.x - p.x, q.y - p.y);
}

}  // namespace

int Path::arcSegments(float radius) const {
    const float r = std::max(0.5F, radius * transform_.meanScale());
    // The count grows with the square root of the radius in picture units, so large circles stay
    // smooth without a matching rise in points. A radius of 16 gives 7 * 4 = 28 segments; a radius
    // of 1 gives 7, raised to 12.
    return std::clamp(static_cast<int>(std::ceil(7.0F * std::sqrt(r))), 12, 256);
}

void Path::moveTo(float x, float y) {
    contours_.emplace_back();
    contours_.back().push_back(transform_.apply({x, y}));
    // The pen stays in the caller's coordinates because the curve methods feed it back through
    // lineTo, which applies the transform itself.
    current_ = start_ = {x, y};
}

void Path::lineTo(float x, float y) {
    if (contours_.empty()) {
        moveTo(x, y);
        return;
    }
    contours_.back().push_back(transform_.apply({x, y}));
    current_ = {x, y};
}

void Path::quadTo(float cx, float cy, float x, float y) {
    // Copied first, since each lineTo below moves current_ while the formula still needs the
    // original start point.
    const Vec2 p0 = current_;
    // The control polygon is at least as long as the curve, so this estimate errs towards more
    // segments, about one per 3 picture units. A length of 90 gives 30.
    const float length =
        (distance(p0, {cx, cy}) + distance({cx, cy}, {x, y})) * transform_.meanScale();
    const int n = std::clamp(static_cast<int>(length / 3.0F), 4, 64);
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float u = 1.0F - t;
        lineTo(u * u * p0.x + 2 * u * t * cx + t * t * x,
               u * u * p0.y + 2 * u * t * cy + t * t * y);
    }
}

void Path::cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    const Vec2 p0 = current_;
    const float length = (distance(p0, {c1x, c1y}) + distance({c1x, c1y}, {c2x, c2y}) +
                          distance({c2x, c2y}, {x, y})) *
                         transform_.meanScale();
    // Same estimate as quadTo with higher limits, as a cubic can bend twice.
    const int n = std::clamp(static_cast<int>(length / 3.0F), 6, 96);
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float u = 1.0F - t;
        const float w0 = u * u * u;
        const float w1 = 3 * u * u * t;
        const float w2 = 3 * u * t * t;
        const float w3 = t * t * t;
        lineTo(w0 * p0.x + w1 * c1x + w2 * c2x + w3 * x, w0 * p0.y + w1 * c1y + w2 * c2y + w3 * y);
    }
}

void Path::close() {
    // No closing point is stored; the rasterizer joins the last point to the first. Only the pen
    // returns to the start of the contour.
    if (!contours_.empty()) {
        current_ = start_;
    }
}

void Path::reverseLast() {
    // Reversing the point order flips the winding, which turns the newest contour into a hole. It
    // needs at least one contour to exist.
    std::reverse(contours_.back().begin(), contours_.back().end());
}

void Path::addRect(float x, float y, float w, float h, bool hole) {
    const Vec2 corners[] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    addPolygon(corners, hole);
}

void Path::addRoundedRect(float x, float y, float w, float h, float radius, bool hole) {
    // Half the shorter side is the largest radius at which opposite corners still fit; a 40 by 20
    // box caps it at 10.
    const float r = std::clamp(radius, 0.0F, std::min(w, h) / 2.0F);
    if (r <= 0.0F) {
        addRect(x, y, w, h, hole);
        return;
    }
    const int quarter = std::max(3, arcSegments(r) / 4);
    const Vec2 centres[] = {
        {x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    contours_.emplace_back();
    for (int corner = 0; corner < 4; ++corner) {
        // Corners run top right, bottom right, bottom left, top left, each sweeping a quarter turn
        // from its base angle. The straight sides need no code: they are the edges between one
        // corner's last point and the next corner's first.
        const float base = -pi / 2 + static_cast<float>(corner) * pi / 2;
        for (int i = 0; i <= quarter; ++i) {
            const float angle =
                base + (pi / 2) * static_cast<float>(i) / static_cast<float>(quarter);
            contours_.back().push_back(transform_.apply({centres[corner].x + r * std::cos(angle),
                                                         centres[corner].y + r * std::sin(angle)}));
        }
    }
    if (hole) {
        reverseLast();
    }
}

void Path::addEllipse(float cx, float cy, float rx, float ry, bool hole) {
    const int n = arcSegments(std::max(rx, ry));
    contours_.emplace_back();
    // Stops before n, because angle 2 * pi would repeat the first point.
    for (int i = 0; i < n; ++i) {
        const float angle = 2 * pi * static_cast<float>(i) / static_cast<float>(n);
        contours_.back().push_back(
            transform_.apply({cx + rx * std::cos(angle), cy + ry * std::sin(angle)}));
    }
    if (hole) {
        reverseLast();
    }
}

void Path::addPolygon(std::span<const Vec2> points, bool hole) {
    if (points.size() < 3) {
        return;
    }
    contours_.emplace_back();
    for (const Vec2& p : points) {
        contours_.back().push_back(transform_.apply(p));
    }
    if (hole) {
        reverseLast();
    }
}

void Path::addCapsule(float x0, float y0, float x1, float y1, float width) {
    const float r = width / 2.0F;
    const float angle = std::atan2(y1 - y0, x1 - x0);
    const int half = std::max(4, arcSegments(r) / 2);
    contours_.emplace_back();
    // Round end at (x1, y1) from -90° to +90° of the direction, then back round (x0, y0).
    for (int end = 0; end < 2; ++end) {
        const Vec2 c = end == 0 ? Vec2{x1, y1} : Vec2{x0, y0};
        const float base = angle - pi / 2 + static_cast<float>(end) * pi;
        for (int i = 0; i <= half; ++i) {
            const float a = base + pi * static_cast<float>(i) / static_cast<float>(half);
            contours_.back().push_back(
                transform_.apply({c.x + r * std::cos(a), c.y + r * std::sin(a)}));
        }
    }
}

void Path::addArcBand(float cx, float cy, float r0, float r1, float a0, float a1) {
    // Takes the full circle's segment count in proportion to the sweep: 40 segments and a quarter
    // turn give 10.
    const int n = std::max(
        2, static_cast<int>(static_cast<float>(arcSegments(r1)) * std::fabs(a1 - a0) / (2 * pi)));
    contours_.emplace_back();
    for (int i = 0; i <= n; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
        contours_.back().push_back(
            transform_.apply({cx + r1 * std::cos(a), cy + r1 * std::sin(a)}));
    }
    // The inner radius is walked backwards so the outer and inner arcs form one closed loop,
    // joined by straight ends.
    for (int i = n; i >= 0; --i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
        contours_.back().push_back(
            transform_.apply({cx + r0 * std::cos(a), cy + r0 * std::sin(a)}));
    }
}

}  // namespace th
