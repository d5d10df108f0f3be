// The wheel's sectors, prizes and eased turn, shared by the wheel and the rules probe.
#include "rewards/FortuneWheelRule.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"

namespace th {

float FortuneWheelRule::finalAngle(float drawnAngle) {
    return -(drawnAngle + kTurns + kOffset);
}

float FortuneWheelRule::restingAngle(float finalAngle) {
    // fmod keeps the sign, so a negative final angle rests above -360 and at most 0: -2172 becomes
    // -12, which pays 2000.
    return std::fmod(finalAngle, 360.0F);
}

int FortuneWheelRule::prizeFor(float restingAngle) {
    // The drawn angles are whole degrees, so the cut loses nothing and the cases match exactly.
    switch (static_cast<int>(std::trunc(restingAngle))) {
        case -12:
            return 2000;
        case -72:
            return 700;
        case -132:
        case -252:
            return 600;
        case -162:
        case -222:
            return 800;
        case -192:
        case -312:
            return 1000;
        default:
            return 500;
    }
}

FortuneWheelRule::Spin FortuneWheelRule::forAngle(float drawnAngle) {
    Spin spin;
    spin.drawnAngle = drawnAngle;
    spin.finalAngle = finalAngle(drawnAngle);
    spin.restingAngle = restingAngle(spin.finalAngle);
    spin.prize = prizeFor(spin.restingAngle);
    return spin;
}

FortuneWheelRule::Spin FortuneWheelRule::draw(Random& random) {
    // The clamp keeps the index within 0 to 11 whatever bounds the draw uses.
    const int index = std::clamp(random.range(0, kSectors), 0, kSectors - 1);
    return forAngle(sectorsAngles[static_cast<std::size_t>(index)]);
}

float FortuneWheelRule::ease(float t) {
    const float c = std::clamp(t, 0.0F, 1.0F);
    // Halfway, 0.125 * (0.5 * (3 - 15) + 10) gives 0.5, so half the turn is done at half the time.
    return c * c * c * (c * (6.0F * c - 15.0F) + 10.0F);
}

float FortuneWheelRule::angleAt(float start, float final, float elapsed) {
    // Returning final itself avoids any rounding in the sum below.
    if (elapsed >= kSpinSeconds) {
        return final;
    }
    return start + (final - start) * ease(elapsed / kSpinSeconds);
}

bool FortuneWheelRule::isPrize(int amount) {
    // Repeated amounts in the table do no harm; WheelPrize uses this to check a stored prize.
    return std::find(sectorPrizes.begin(), sectorPrizes.end(), amount) != sectorPrizes.end();
}

}  // namespace th
