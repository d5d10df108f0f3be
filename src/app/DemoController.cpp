// The demo screen's behaviour.
#include "app/DemoController.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Label.h"

namespace th {

// The count goes up before the text is built, so the first press shows "Dealt 1", and it goes up
// even while no label is set.
void DemoController::deal() {
    show("Dealt " + std::to_string(++dealt_));
}

void DemoController::soundChanged(bool on) {
    show(on ? "Sound on" : "Sound off");
}

void DemoController::update() {
    if (engine().input().backReleasedThisFrame()) {
        show("Back");
    }
}

void DemoController::show(const std::string& text) {
    if (status != nullptr) {
        status->setText(text);
    }
}

}  // namespace th
