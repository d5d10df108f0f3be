// Sliders keep their value in range and follow a dragging pointer across their width.
#include "platform/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"

namespace th {

// Every change of value, range or rounding goes through setValue, which conforms the number and
// reports only real changes. Swapped bounds are put in order first.
void Slider::setRange(float minValue, float maxValue) {
    min_ = std::min(minValue, maxValue);
    max_ = std::max(minValue, maxValue);
    setValue(value_);
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    setValue(value_);
}

// NaN and infinities become the minimum. Rounding may leave the range, so it is clamped again:
// with 0 to 2.5, 2.5 rounds to 3 and ends as 2.
float Slider::conform(float v) const {
    if (!std::isfinite(v)) {
        v = min_;
    }
    v = std::clamp(v, min_, max_);
    return wholeNumbers_ ? std::clamp(std::round(v), std::ceil(min_), std::floor(max_)) : v;
}

void Slider::setValue(float v, bool notify) {
    const float next = conform(v);
    if (next == value_) {
        return;
    }
    value_ = next;
    markVisualChange();
    if (notify) {
        onChange.invoke(value_);
    }
}

float Slider::normalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0F;
}

void Slider::drag(Vec2 position) {
    if (!interactable() || !isActiveAndEnabled()) {
        return;
    }
    const Rect r = gameObject().worldBounds();
    if (r.width() <= 0.0F) {
        return;
    }
    // With left 100, width 200 and range 0 to 10, x = 150 gives 2.5.
    const float t = std::clamp((position.x - r.left) / r.width(), 0.0F, 1.0F);
    setValue(min_ + t * (max_ - min_));
}

}  // namespace th
