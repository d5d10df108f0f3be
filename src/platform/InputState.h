// What the game asks of input each frame: the back key's and other keys' edges, the pointer,
// the wheel and the window's close button.
#pragma once

#include <bitset>
#include <cstddef>

#include "platform/InputEvent.h"
#include "platform/Vec2.h"

namespace th {

class InputState {
  public:
    // Edges belong to one frame; a press and a release in the same frame both show.
    [[nodiscard]] bool backPressedThisFrame() const { return backPressed_; }
    [[nodiscard]] bool backReleasedThisFrame() const { return backReleased_; }
    [[nodiscard]] bool backHeld() const { return backHeld_; }

    // A key that went down (or repeated) this frame and that no focused text field took.
    [[nodiscard]] bool keyPressedThisFrame(Key key) const {
        return keys_.test(static_cast<std::size_t>(key));
    }
    [[nodiscard]] bool anyKeyPressedThisFrame() const { return keys_.any(); }

    [[nodiscard]] Vec2 pointerPosition() const { return pointer_; }
    [[nodiscard]] bool pointerHeld() const { return pointerHeld_; }
    // Where the mouse is, pressed or not (the last pointer or hover position).
    [[nodiscard]] Vec2 hoverPosition() const { return hover_; }
    // A pointer has been over the window at all: until then nothing lies under it.
    [[nodiscard]] bool hoverSeen() const { return hoverSeen_; }

    // Wheel notches this frame (positive away from the player) and where the pointer was.
    [[nodiscard]] float wheelThisFrame() const { return wheel_; }
    [[nodiscard]] Vec2 wheelPosition() const { return wheelAt_; }

    // The window's close button was pressed this frame; a component that asks the player
    // first claims it (Engine::claimClose), otherwise the game quits after the frame's update.
    [[nodiscard]] bool closeRequestedThisFrame() const { return closeRequested_; }

    // Frame loop use.
    void beginFrame() {
        backPressed_ = backReleased_ = false;
        keys_.reset();
        wheel_ = 0.0F;
        closeRequested_ = false;
    }
    void backDown() {
        backPressed_ = true;
        backHeld_ = true;
    }
    void backUp() {
        backReleased_ = true;
        backHeld_ = false;
    }
    void keyDown(Key key) { keys_.set(static_cast<std::size_t>(key)); }
    void pointerAt(Vec2 p, bool held) {
        pointer_ = p;
        hover_ = p;
        hoverSeen_ = true;
        pointerHeld_ = held;
    }
    void hoverAt(Vec2 p) {
        hover_ = p;
        hoverSeen_ = true;
    }
    void wheelAt(Vec2 p, float notches) {
        wheel_ += notches;
        wheelAt_ = p;
    }
    void closeRequested() { closeRequested_ = true; }

  private:
    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::BackTab) + 1;

    std::bitset<kKeyCount> keys_;
    Vec2 pointer_{};
    Vec2 hover_{};
    Vec2 wheelAt_{};
    float wheel_ = 0.0F;
    bool pointerHeld_ = false;
    bool hoverSeen_ = false;
    bool backPressed_ = false;
    bool backReleased_ = false;
    bool backHeld_ = false;
    bool closeRequested_ = false;
};

}  // namespace th
