// Setting a part a layout may leave out: a missing label or object is skipped.
#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/Label.h"

namespace th {

inline void setTextIfPresent(Label* label, const std::string& text) {
    if (label != nullptr) {
        label->setText(text);
    }
}

inline void showIfPresent(GameObject* object, bool shown) {
    if (object != nullptr) {
        object->setActive(shown);
    }
}

}  // namespace th
