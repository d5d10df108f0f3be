// The stepper's row on the private table: the mouse wheel over it raises or lowers the bet a
// step for each notch.
#pragma once

#include "platform/Control.h"

namespace th {

class CustomTableManager;

class StepperWheel final : public Cloneable<StepperWheel, Control> {
  public:
    // More notches than this in one turn are taken as this many.
    static constexpr int kMostSteps = 10;

    CustomTableManager* table = nullptr;

    bool wheel(float notches) override;
    void remapReferences(const ObjectMap& map) override;

  private:
    float pending_ = 0.0F;
};

}  // namespace th
