// An on/off switch: a press flips it; setting it by code notifies too, unless told not to.
#pragma once

#include "platform/Control.h"
#include "platform/Event.h"

namespace th {

class GameObject;

class Toggle final : public Cloneable<Toggle, Control> {
  public:
    Event<bool> onChange;

    [[nodiscard]] bool isOn() const { return isOn_; }
    void setIsOn(bool on, bool notify = true);
    // An optional object shown while on (the tick mark).
    void setGraphic(GameObject* graphic);
    [[nodiscard]] GameObject* graphic() const { return graphic_; }

    void press() override;
    void remapReferences(const ObjectMap& map) override;

  private:
    bool isOn_ = false;
    GameObject* graphic_ = nullptr;
};

}  // namespace th
