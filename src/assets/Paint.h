// What fills a shape: one colour or a linear or radial gradient through colour stops.
#pragma once

#include <vector>

#include "assets/Affine.h"
#include "text/Colour.h"

namespace th {

struct ColourStop {
    float at = 0.0F;  // 0..1 along the gradient
    Colour colour;
};

class Paint {
  public:
    Paint() = default;
    Paint(Colour colour) : stops_{{0.0F, colour}} {}  // NOLINT: a colour is a paint

    [[nodiscard]] static Paint linear(Vec2 from, Vec2 to, std::vector<ColourStop> stops);
    [[nodiscard]] static Paint linear(Vec2 from, Vec2 to, Colour a, Colour b) {
        return linear(from, to, {{0.0F, a}, {1.0F, b}});
    }
    [[nodiscard]] static Paint radial(Vec2 centre, float radius, std::vector<ColourStop> stops);
    [[nodiscard]] static Paint radial(Vec2 centre, float radius, Colour inner, Colour outer) {
        return radial(centre, radius, {{0.0F, inner}, {1.0F, outer}});
    }

    [[nodiscard]] bool solid() const { return kind_ == Kind::Solid; }
    [[nodiscard]] Colour colour() const { return stops_.front().colour; }
    // The colour at a picture position (pixel centres at +0.5).
    [[nodiscard]] Colour at(float x, float y) const;

  private:
    enum class Kind { Solid, Linear, Radial };
    [[nodiscard]] Colour sample(float t) const;

    Kind kind_ = Kind::Solid;
    std::vector<ColourStop> stops_{{0.0F, Colour{}}};
    Vec2 origin_;
    Vec2 axis_;  // linear: direction divided by its squared length
    float radius_ = 1.0F;
};

}  // namespace th
