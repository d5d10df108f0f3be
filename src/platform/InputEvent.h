// One input event from a back end, in canvas units (origin at the canvas centre, y up).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Vec2.h"

namespace th {

// Keys the game reacts to besides the back key and text; a focused text field takes them first.
enum class Key : std::uint8_t {
    None,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Delete,
    Space,
    Enter,
    Tab,
    SelectAll,  // Ctrl+A
    L,          // the table's last trick
    H,          // the table's hint
    C,          // the table's cards left
    T,          // the table's tip to the dealer
    M,          // sound on or off
    F1,         // how to play
    Question,   // how to play, as ? is typed
    BackTab,    // Shift+Tab: the focus goes back; the last key, InputState counts keys by it
};

// The key's name in scripts and messages ("Left", "Enter", ...); None for an unknown name.
[[nodiscard]] std::string_view keyName(Key key);
[[nodiscard]] Key keyNamed(std::string_view name);

struct InputEvent {
    enum class Type : std::uint8_t {
        PointerDown,
        PointerUp,
        PointerMove,   // a drag: the pointer moves while it is down
        PointerHover,  // the mouse moves with no button down
        BackDown,      // Escape, or the phone's back key
        BackUp,
        Text,   // typed or pasted characters (UTF-8) for the focused text input
        Enter,  // ends editing of the focused text input; otherwise the Enter key
        Backspace,
        KeyDown,  // `key` went down (or repeats while held)
        Wheel,    // the mouse wheel at `position`: `amount` notches, positive away from the player
        CloseRequested,  // the window's close button: the game may ask first
    };

    Type type = Type::PointerMove;
    Vec2 position{};
    std::string text;
    Key key = Key::None;
    float amount = 0.0F;

    [[nodiscard]] static InputEvent pointerDown(Vec2 p) { return make(Type::PointerDown, p); }
    [[nodiscard]] static InputEvent pointerUp(Vec2 p) { return make(Type::PointerUp, p); }
    [[nodiscard]] static InputEvent pointerMove(Vec2 p) { return make(Type::PointerMove, p); }
    [[nodiscard]] static InputEvent pointerHover(Vec2 p) { return make(Type::PointerHover, p); }
    [[nodiscard]] static InputEvent backDown() { return make(Type::BackDown); }
    [[nodiscard]] static InputEvent backUp() { return make(Type::BackUp); }
    [[nodiscard]] static InputEvent typed(std::string s) {
        InputEvent e = make(Type::Text);
        e.text = std::move(s);
        return e;
    }
    [[nodiscard]] static InputEvent enter() { return make(Type::Enter); }
    [[nodiscard]] static InputEvent backspace() { return make(Type::Backspace); }
    [[nodiscard]] static InputEvent keyDown(Key k) {
        InputEvent e = make(Type::KeyDown);
        e.key = k;
        return e;
    }
    [[nodiscard]] static InputEvent wheel(Vec2 at, float notches) {
        InputEvent e = make(Type::Wheel, at);
        e.amount = notches;
        return e;
    }
    [[nodiscard]] static InputEvent closeRequested() { return make(Type::CloseRequested); }

  private:
    [[nodiscard]] static InputEvent make(Type t, Vec2 p = {}) {
        InputEvent e;
        e.type = t;
        e.position = p;
        return e;
    }
};

}  // namespace th
