// Turns pointer, key and text events into presses, drags and typing on the controls they reach.
#pragma once

#include <cstdint>

#include "platform/InputEvent.h"

namespace th {

class Component;
class Control;
class Scene;
class TextInput;

class PointerRouter {
  public:
    explicit PointerRouter(const Scene& scene) : scene_(scene) {}

    void handle(const InputEvent& event);
    // A component is going away: forget it if it is the control that went down or has focus.
    void forget(const Component& gone);
    // A text field has the focus: keys and Enter go to it, not to the game.
    [[nodiscard]] bool textFocused();

  private:
    void down(const InputEvent& event);
    void up(const InputEvent& event);
    void wheel(const InputEvent& event);
    // The field that has the focus: the one pressed last, or one the game focused by code.
    [[nodiscard]] TextInput* field();

    const Scene& scene_;
    Control* pressed_ = nullptr;
    TextInput* focused_ = nullptr;
};

}  // namespace th
