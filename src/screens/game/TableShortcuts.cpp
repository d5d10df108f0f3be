// Pressing the table's buttons from their letter keys.
#include "screens/game/TableShortcuts.h"

#include <string>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/HitTest.h"
#include "screens/game/LastTrickView.h"
#include "shell/WindowManager.h"

namespace th {

void TableShortcuts::update() {
    if ((quit != nullptr && quit->questionShown()) ||
        (lastTrick != nullptr && lastTrick->isOpen())) {
        return;
    }
    const InputState& input = engine().input();
    for (const auto& [key, name] : kKeys) {
        if (!input.keyPressedThisFrame(key)) {
            continue;
        }
        // The rules cover their own button: the same key closes them.
        const bool rulesKey = key == Key::F1 || key == Key::Question;
        if (!press(name) && rulesKey) {
            static_cast<void>(press(kCloseRules));
        }
    }
}

bool TableShortcuts::press(std::string_view name) {
    GameObject* object = engine().find(std::string(name));
    auto* button = object == nullptr ? nullptr : object->getComponent<Button>();
    if (button == nullptr || !object->activeInHierarchy() || !button->interactable()) {
        return false;
    }
    // Only what a tap would reach: a panel over the button keeps it from the keys too.
    if (HitTest::at(engine().scene(), HitTest::centreOf(*object)).control != button) {
        return false;
    }
    button->press();
    return true;
}

void TableShortcuts::remapReferences(const ObjectMap& map) {
    quit = map.remap(quit);
    lastTrick = map.remap(lastTrick);
}

}  // namespace th
