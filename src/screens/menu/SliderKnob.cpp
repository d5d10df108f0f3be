// Placing the knob along the track by the slider's normalised value.
#include "screens/menu/SliderKnob.h"

#include "platform/GameObject.h"
#include "platform/Slider.h"

namespace th {

void SliderKnob::update() {
    if (slider == nullptr || knob == nullptr) {
        return;
    }
    const float x = (slider->normalizedValue() - 0.5F) * trackWidth;
    Vec3 p = knob->localPosition();
    if (p.x != x) {
        p.x = x;
        knob->setLocalPosition(p);
    }
}

void SliderKnob::remapReferences(const ObjectMap& map) {
    map.remapInPlace(slider);
    map.remapInPlace(knob);
}

}  // namespace th
