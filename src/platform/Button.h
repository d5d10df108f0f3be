// A button: calls its listeners when pressed while interactable.
#pragma once

#include "platform/Control.h"
#include "platform/Event.h"

namespace th {

class Button final : public Cloneable<Button, Control> {
  public:
    Event<> onPress;

    void press() override;
    void remapReferences(const ObjectMap& map) override { onPress.remap(map); }
};

}  // namespace th
