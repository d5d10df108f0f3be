// Sliding the simple panel in and out through its animation flag.
#include "shell/Setting.h"

#include "platform/Animator.h"

namespace th {

void Setting::TogglePanel(bool state) {
    if (animator != nullptr) {
        animator->setBool(SlideIn, state);
    }
}

void Setting::remapReferences(const ObjectMap& map) {
    map.remapInPlace(animator);
}

}  // namespace th
