// Buttons call their listeners on a press.
#include "platform/Button.h"

namespace th {

void Button::press() {
    if (interactable() && isActiveAndEnabled()) {
        onPress.invoke();
    }
}

}  // namespace th
