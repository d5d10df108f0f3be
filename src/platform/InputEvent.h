// One input event from a back end, in canvas units (origin at the canvas centre, y up).
#pragma once

#include <cstdint>
#include <string>

#include "platform/Vec2.h"

namespace th {

struct InputEvent {
    enum class Type : std::uint8_t {
        PointerDown,
        PointerUp,
        PointerMove,
        BackDown,  // Escape, or the phone's back key
        BackUp,
        Text,   // typed characters (UTF-8) for the focused text input
        Enter,  // ends editing of the focused text input
        Backspace,
    };

    Type type = Type::PointerMove;
    Vec2 position{};
    std::string text;

    [[nodiscard]] static InputEvent pointerDown(Vec2 p) { return {Type::PointerDown, p, {}}; }
    [[nodiscard]] static InputEvent pointerUp(Vec2 p) { return {Type::PointerUp, p, {}}; }
    [[nodiscard]] static InputEvent pointerMove(Vec2 p) { return {Type::PointerMove, p, {}}; }
    [[nodiscard]] static InputEvent backDown() { return {Type::BackDown, {}, {}}; }
    [[nodiscard]] static InputEvent backUp() { return {Type::BackUp, {}, {}}; }
    [[nodiscard]] static InputEvent typed(std::string s) { return {Type::Text, {}, std::move(s)}; }
    [[nodiscard]] static InputEvent enter() { return {Type::Enter, {}, {}}; }
    [[nodiscard]] static InputEvent backspace() { return {Type::Backspace, {}, {}}; }
};

}  // namespace th
