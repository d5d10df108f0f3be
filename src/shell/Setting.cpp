// Sliding the simple panel in and out through its animation flag.
#include "shell/Setting.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"

namespace th {

void Setting::TogglePanel(bool state) {
    if (animator != nullptr) {
        animator->setBool(SlideIn, state);
    }
    if (blocker != nullptr) {
        blocker->setActive(state);
    }
}

bool Setting::isOpen() const {
    return animator != nullptr && animator->getBool(SlideIn);
}

void Setting::remapReferences(const ObjectMap& map) {
    map.remapInPlace(animator);
    map.remapInPlace(blocker);
}

}  // namespace th
