// Turning decorative objects every second frame while they are shown.
#include "shell/RotationAnimation.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace th {

void RotationAnimation::remapReferences(const ObjectMap& map) {
    map.remapInPlace(ClockWise);
    map.remapInPlace(AntiClockWise);
}

void RotationAnimation::onEnable() {
    if (ClockWise != nullptr) {
        startSequence(turn(*ClockWise, 1.0F));
    }
    if (AntiClockWise != nullptr) {
        startSequence(turn(*AntiClockWise, -1.0F));
    }
}

void RotationAnimation::onDisable() {
    stopAllSequences();
}

// The first pass turns by 0; afterwards each pass turns by one frame's worth of speed.
Sequence RotationAnimation::turn(GameObject& object, float sign) {
    float step = 0.0F;
    for (;;) {
        object.rotate({0.0F, 0.0F, step});
        step = static_cast<float>(engine().time().deltaTime()) * speed * sign;
        co_await nextFrame();
        co_await nextFrame();
    }
}

}  // namespace th
