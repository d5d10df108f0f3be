// A button: calls its listeners when pressed while interactable; a repeating one also while it
// is held down.
#pragma once

#include "platform/Control.h"
#include "platform/Event.h"

namespace th {

class Button final : public Cloneable<Button, Control> {
  public:
    // Only a held button has anything to do in a frame.
    Button() { pauseUpdates(true); }

    static constexpr double kRepeatDelay = 0.4;
    static constexpr double kRepeatInterval = 0.1;

    Event<> onPress;

    // A repeating button acts as the pointer goes down and again while it stays down on it,
    // after kRepeatDelay and then every kRepeatInterval of real time (a frozen game clock does
    // not stop it).
    [[nodiscard]] bool repeats() const { return repeats_; }
    void setRepeats(bool on) { repeats_ = on; }

    void pointerDown(Vec2 position) override;
    void press() override;
    // The wheel goes on to the control the button sits in (a stepper around its buttons).
    bool wheel(float notches) override;
    void remapReferences(const ObjectMap& map) override { onPress.remap(map); }

  protected:
    void update() override;
    void onDisable() override;

  private:
    [[nodiscard]] bool canAct() const;
    void stopHolding();

    bool repeats_ = false;
    bool holding_ = false;
    // The press on the way up belongs to a pointer that has already acted on the way down.
    bool actedOnDown_ = false;
    double held_ = 0.0;
    int repeated_ = 0;
};

}  // namespace th
