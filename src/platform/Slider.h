// A horizontal slider between a minimum and a maximum, optionally in whole numbers.
#pragma once

#include "platform/Control.h"
#include "platform/Event.h"

namespace th {

class Slider final : public Cloneable<Slider, Control> {
  public:
    Event<float> onChange;

    [[nodiscard]] float minValue() const { return min_; }
    [[nodiscard]] float maxValue() const { return max_; }
    void setRange(float minValue, float maxValue);
    [[nodiscard]] bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);
    [[nodiscard]] float value() const { return value_; }
    // Clamped to the range (and rounded for whole numbers); notifies only on a change.
    void setValue(float v, bool notify = true);
    // 0 at the minimum, 1 at the maximum.
    [[nodiscard]] float normalizedValue() const;

    // How far one wheel notch or arrow key moves the value; 0 (the default) takes a round step
    // (1, 2 or 5 times a power of ten) of at most a twentieth of the range.
    void setWheelStep(float step) { wheelStep_ = step < 0.0F ? 0.0F : step; }
    [[nodiscard]] float wheelStep() const;

    void pointerDown(Vec2 position) override { drag(position); }
    bool wheel(float notches) override;
    void drag(Vec2 position) override;
    void remapReferences(const ObjectMap& map) override { onChange.remap(map); }

  private:
    [[nodiscard]] float conform(float v) const;

    float min_ = 0.0F;
    float max_ = 1.0F;
    float value_ = 0.0F;
    float wheelStep_ = 0.0F;
    bool wholeNumbers_ = false;
};

}  // namespace th
