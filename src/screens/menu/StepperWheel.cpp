// One stepper step per whole wheel notch; parts of a notch (a smooth wheel) add up.
#include "screens/menu/StepperWheel.h"

#include <algorithm>
#include <cmath>

#include "profile/CustomTableManager.h"

namespace th {

bool StepperWheel::wheel(float notches) {
    if (table == nullptr || !interactable() || !isActiveAndEnabled() || !std::isfinite(notches)) {
        return false;
    }
    pending_ = std::clamp(pending_ + notches, -static_cast<float>(kMostSteps),
                          static_cast<float>(kMostSteps));
    const int steps = static_cast<int>(std::trunc(pending_));
    pending_ -= static_cast<float>(steps);
    for (int i = 0; i < std::abs(steps); ++i) {
        table->IncrDecrChip(steps > 0 ? 1 : -1);
    }
    return true;
}

void StepperWheel::remapReferences(const ObjectMap& map) {
    map.remapInPlace(table);
}

}  // namespace th
