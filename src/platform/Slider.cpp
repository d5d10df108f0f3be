// Sliders keep their value in range and follow a dragging pointer across their width.
#include "platform/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"

namespace th {

// Range, mode, wheel and drag changes all end in setValue(), which conforms the value, drops it if
// nothing changed, and otherwise stores it, marks a redraw and notifies. A new range or
// whole-number mode can therefore fire onChange as well.
void Slider::setRange(float minValue, float maxValue) {
    min_ = std::min(minValue, maxValue);
    max_ = std::max(minValue, maxValue);
    setValue(value_);
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    setValue(value_);
}

float Slider::conform(float v) const {
    // std::clamp would let NaN through; infinities of either sign also go to the minimum.
    if (!std::isfinite(v)) {
        v = min_;
    }
    v = std::clamp(v, min_, max_);
    // Rounding can leave the range: between 0 and 2.5, a value of 2.5 rounds to 3 and is brought
    // back to 2.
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

float Slider::wheelStep() const {
    if (wheelStep_ > 0.0F) {
        return wheelStep_;
    }
    const float share = (max_ - min_) / 20.0F;
    // Written as a negation so that NaN is caught along with an empty range, which has no
    // logarithm.
    if (!(share > 0.0F)) {
        return 1.0F;
    }
    // The largest of ... 0.5, 1, 2, 5, 10, 20 ... not above the share, so values stay round.
    const float decade = std::pow(10.0F, std::floor(std::log10(share)));
    float step = decade;
    // A range of 0 to 60 has a share of 3 and a decade of 1: 2 fits, 5 does not, so the step is 2.
    for (const float m : {2.0F, 5.0F}) {
        if (decade * m <= share) {
            step = decade * m;
        }
    }
    return wholeNumbers_ ? std::max(1.0F, step) : step;
}

bool Slider::wheel(float notches) {
    if (!interactable() || !isActiveAndEnabled() || notches == 0.0F) {
        return false;
    }
    setValue(value_ + notches * wheelStep());
    return true;
}

void Slider::drag(Vec2 position) {
    if (!interactable() || !isActiveAndEnabled()) {
        return;
    }
    const Rect r = gameObject().worldBounds();
    if (r.width() <= 0.0F) {
        return;
    }
    // A pointer beyond either edge holds the value at that end.
    const float t = std::clamp((position.x - r.left) / r.width(), 0.0F, 1.0F);
    setValue(min_ + t * (max_ - min_));
}

}  // namespace th
