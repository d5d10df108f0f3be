// Toggles flip on a press and show their graphic while on.
#include "platform/Toggle.h"

#include "platform/GameObject.h"

namespace th {

// Keeps the on state, the graphic's active flag and the listeners in step; a press comes through
// here too, and setting the present state does nothing.
void Toggle::setIsOn(bool on, bool notify) {
    if (isOn_ == on) {
        return;
    }
    isOn_ = on;
    if (graphic_ != nullptr) {
        graphic_->setActive(on);
    }
    markVisualChange();
    if (notify) {
        onChange.invoke(on);
    }
}

void Toggle::setGraphic(GameObject* graphic) {
    graphic_ = graphic;
    if (graphic_ != nullptr) {
        // A newly given graphic takes on the current state at once.
        graphic_->setActive(isOn_);
    }
}

void Toggle::press() {
    if (interactable() && isActiveAndEnabled()) {
        setIsOn(!isOn_);
    }
}

void Toggle::remapReferences(const ObjectMap& map) {
    onChange.remap(map);
    graphic_ = map.remap(graphic_);
}

}  // namespace th
