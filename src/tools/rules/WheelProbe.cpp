// Answering `wheel` from the same rule the fortune wheel spins by.
#include "tools/rules/WheelProbe.h"

#include <cmath>
#include <string>

#include "rewards/FortuneWheelRule.h"
#include "tools/rules/ProbeInput.h"
#include "tools/rules/ProbeJson.h"

namespace th {
namespace {

// Whole degrees as whole numbers, the rest as they come.
WheelProbe::Json degrees(float value) {
    // A value without a fraction goes out as an integer: 90.0 is written 90, while 22.5 stays as
    // it is.
    if (std::trunc(value) == value) {
        return static_cast<long long>(value);
    }
    return static_cast<double>(value);
}

float angleOf(const WheelProbe::Json& request) {
    const WheelProbe::Json& value = ProbeInput::field(request, "angle");
    // Tested first, so that a value caught here gets the range message and not the type one.
    if (ProbeJson::isHugeWhole(value)) {
        throw ProbeError("angle out of range: " + ProbeJson::hugeWholeText(value));
    }
    if (!value.is_number()) {
        throw ProbeError("angle must be a number");
    }
    const double angle = value.get<double>();
    // The limit is tested on the double, before the cast to float can round: 1000000.01 is
    // refused, though as a float it would become 1000000. The limit itself passes, with either
    // sign.
    if (!std::isfinite(angle) || std::fabs(angle) > WheelProbe::kMaxAngle) {
        throw ProbeError("angle out of range: " + value.dump());
    }
    return static_cast<float>(angle);
}

}  // namespace

WheelProbe::Json WheelProbe::answer(const Json& request) {
    const FortuneWheelRule::Spin spin = FortuneWheelRule::forAngle(angleOf(request));
    return {{"finalAngle", degrees(spin.finalAngle)},
            {"restingAngle", degrees(spin.restingAngle)},
            {"prize", spin.prize}};
}

}  // namespace th
