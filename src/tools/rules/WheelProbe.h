// The rules probe's `wheel` op: where a drawn sector angle stops the fortune wheel and what it
// pays.
#pragma once

#include <nlohmann/json.hpp>

namespace th {

class WheelProbe {
  public:
    using Json = nlohmann::json;

    // The largest drawn angle, either way, the probe takes: past it a float has no whole degrees.
    static constexpr double kMaxAngle = 1.0e6;

    // {"angle": a} -> {"finalAngle", "restingAngle", "prize"}; a ProbeError for a bad angle.
    [[nodiscard]] static Json answer(const Json& request);
};

}  // namespace th
