// Gradient evaluation.
#include "assets/Paint.h"

#include <algorithm>
#include <cmath>

namespace th {

namespace {

// Halves away from zero, as std::lround does, without its library call: a gradient asks once
// per channel of every pixel it fills. The fraction of a float below 2^23 is exact.
long roundHalfAway(float v) {
    // Written as a negated test so that NaN, which fails every comparison, also takes the library
    // path along with negative and huge values.
    if (!(v >= 0.0F && v < 8388608.0F)) {
        return std::lround(v);
    }
    const auto whole = static_cast<long>(v);
    return v - static_cast<float>(whole) >= 0.5F ? whole + 1 : whole;
}

// Works in float so that a falling channel is no special case: 200 to 100 at 0.25 gives 175. With
// t in 0..1 the result stays between p and q and fits a byte.
std::uint8_t mix(std::uint8_t p, std::uint8_t q, float t) {
    return static_cast<std::uint8_t>(
        roundHalfAway(static_cast<float>(p) + (static_cast<float>(q) - static_cast<float>(p)) * t));
}

}  // namespace

Paint Paint::linear(Vec2 from, Vec2 to, std::vector<ColourStop> stops) {
    Paint paint;
    paint.kind_ = Kind::Linear;
    paint.stops_ = std::move(stops);
    paint.origin_ = from;
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // The floor avoids dividing by zero; when both ends coincide the axis is zero and every point
    // gets position 0.
    const float lengthSquared = std::max(1e-6F, dx * dx + dy * dy);
    paint.axis_ = {dx / lengthSquared, dy / lengthSquared};
    return paint;
}

Paint Paint::radial(Vec2 centre, float radius, std::vector<ColourStop> stops) {
    Paint paint;
    paint.kind_ = Kind::Radial;
    paint.stops_ = std::move(stops);
    paint.origin_ = centre;
    // Keeps the division in at() defined for a zero or negative radius.
    paint.radius_ = std::max(1e-3F, radius);
    return paint;
}

Colour Paint::sample(float t) const {
    if (stops_.empty()) {
        return {};
    }
    if (t <= stops_.front().at) {
        return stops_.front().colour;
    }
    for (std::size_t i = 1; i < stops_.size(); ++i) {
        if (t <= stops_[i].at) {
            const ColourStop& p = stops_[i - 1];
            const ColourStop& q = stops_[i];
            // The earlier tests failed, so t lies above p.at and u stays within 0..1. Two stops at
            // one position make a hard edge.
            const float u = (t - p.at) / std::max(1e-6F, q.at - p.at);
            return {mix(p.colour.r, q.colour.r, u), mix(p.colour.g, q.colour.g, u),
                    mix(p.colour.b, q.colour.b, u), mix(p.colour.a, q.colour.a, u)};
        }
    }
    return stops_.back().colour;
}

Colour Paint::at(float x, float y) const {
    switch (kind_) {
        case Kind::Solid:
            return stops_.front().colour;
        case Kind::Linear:
            // Projects the point on the axis: from (0, 0) to (0, 280), y 140 gives 0.5.
            return sample((x - origin_.x) * axis_.x + (y - origin_.y) * axis_.y);
        case Kind::Radial:
            return sample(std::hypot(x - origin_.x, y - origin_.y) / radius_);
    }
    return {};
}

}  // namespace th
