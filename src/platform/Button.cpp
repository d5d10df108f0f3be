// Buttons call their listeners on a press, and repeating ones while held.
#include "platform/Button.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/HitTest.h"

namespace th {

// Turns pointer input into onPress calls. A repeating button acts in pointerDown and then from
// update, which counts unscaled time; other buttons act in press. Updates run only during a hold,
// and stopHolding pauses them again.
bool Button::canAct() const {
    return interactable() && isActiveAndEnabled();
}

void Button::pointerDown(Vec2 /*position*/) {
    if (!repeats_ || !canAct()) {
        return;
    }
    holding_ = true;
    actedOnDown_ = true;
    held_ = 0.0;
    repeated_ = 0;
    setWantsEveryFrame(true);
    pauseUpdates(false);
    onPress.invoke();
}

void Button::press() {
    // A repeating button has already acted for this pointer, so this press only ends the hold;
    // invoking again would count one tap twice.
    if (actedOnDown_) {
        actedOnDown_ = false;
        stopHolding();
        return;
    }
    if (canAct()) {
        onPress.invoke();
    }
}

void Button::update() {
    if (!holding_) {
        return;
    }
    const InputState& input = engine().input();
    if (!input.pointerHeld() || !canAct()) {
        stopHolding();
        actedOnDown_ = false;
        return;
    }
    // Only while the pointer stays on the button; slid off, the count waits for it.
    if (!HitTest::contains(gameObject(), input.pointerPosition())) {
        return;
    }
    held_ += engine().time().unscaledDeltaTime();
    // The first repeat is due at 0.4 s and the next at 0.5, so a slow frame reaching 0.65 fires
    // three. The 1e-9 absorbs rounding, and canAct is asked again because a listener may disable
    // the button.
    while (held_ + 1e-9 >= kRepeatDelay + kRepeatInterval * repeated_ && canAct()) {
        ++repeated_;
        onPress.invoke();
    }
}

void Button::stopHolding() {
    if (holding_) {
        holding_ = false;
        setWantsEveryFrame(false);
        pauseUpdates(true);
    }
}

void Button::onDisable() {
    stopHolding();
    actedOnDown_ = false;
}

bool Button::wheel(float notches) {
    for (GameObject* o = gameObject().parent(); o != nullptr; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (auto* control = dynamic_cast<Control*>(c.get());
                control != nullptr && control->isActiveAndEnabled()) {
                return control->wheel(notches);
            }
        }
    }
    return false;
}

}  // namespace th
