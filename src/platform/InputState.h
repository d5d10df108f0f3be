// What the game asks of input each frame: the back key's edges and the pointer.
#pragma once

#include "platform/Vec2.h"

namespace th {

class InputState {
  public:
    // Edges belong to one frame; a press and a release in the same frame both show.
    [[nodiscard]] bool backPressedThisFrame() const { return backPressed_; }
    [[nodiscard]] bool backReleasedThisFrame() const { return backReleased_; }
    [[nodiscard]] bool backHeld() const { return backHeld_; }

    [[nodiscard]] Vec2 pointerPosition() const { return pointer_; }
    [[nodiscard]] bool pointerHeld() const { return pointerHeld_; }

    // Frame loop use.
    void beginFrame() { backPressed_ = backReleased_ = false; }
    void backDown() {
        backPressed_ = true;
        backHeld_ = true;
    }
    void backUp() {
        backReleased_ = true;
        backHeld_ = false;
    }
    void pointerAt(Vec2 p, bool held) {
        pointer_ = p;
        pointerHeld_ = held;
    }

  private:
    Vec2 pointer_{};
    bool pointerHeld_ = false;
    bool backPressed_ = false;
    bool backReleased_ = false;
    bool backHeld_ = false;
};

}  // namespace th
