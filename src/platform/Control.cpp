// Controls: the interactable switch shows on screen, so it counts as a visible change.
#include "platform/Control.h"

namespace th {

void Control::setInteractable(bool on) {
    if (interactable_ != on) {
        interactable_ = on;
        markVisualChange();
    }
}

}  // namespace th
