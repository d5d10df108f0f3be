// Keeps decorative objects turning for as long as they are shown.
#pragma once

#include "platform/Component.h"
#include "platform/Sequence.h"

namespace th {

class GameObject;

class RotationAnimation final : public Cloneable<RotationAnimation> {
  public:
    GameObject* ClockWise = nullptr;
    GameObject* AntiClockWise = nullptr;
    float speed = 50.0F;  // degrees per second of frame time, turned every second frame

    void remapReferences(const ObjectMap& map) override;

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    Sequence turn(GameObject& object, float sign);
};

}  // namespace th
