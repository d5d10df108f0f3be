// One motion an animation controller plays while a boolean parameter is set: a fade or a slide.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Vec3.h"

namespace th {

struct Tween {
    enum class Kind : std::uint8_t { Fade, Slide };

    Kind kind = Kind::Fade;
    // The parameter that drives it: true plays towards the "on" end, false back to "off".
    std::string parameter;
    float seconds = 0.25F;
    // Fade: the alpha of the object's opacity group.
    float alphaOff = 0.0F;
    float alphaOn = 1.0F;
    // Slide: the object's local position.
    Vec3 positionOff{};
    Vec3 positionOn{};
    // Where it stands, from 0 (off) to 1 (on).
    float progress = 0.0F;
};

}  // namespace th
