// Keeps a slider's knob and fill where the slider's value puts them, however the value was set.
#pragma once

#include "platform/Component.h"

namespace th {

class GameObject;
class Slider;

class SliderKnob final : public Cloneable<SliderKnob> {
  public:
    Slider* slider = nullptr;
    GameObject* knob = nullptr;
    float trackWidth = 0.0F;

    void remapReferences(const ObjectMap& map) override;

  protected:
    void update() override;
};

}  // namespace th
