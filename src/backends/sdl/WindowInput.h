// What one window event means: something for the game, or something for the window itself.
#pragma once

#include <cstdint>

#include "platform/InputEvent.h"

namespace th {

struct WindowInput {
    enum class Kind : std::uint8_t {
        None,              // nothing for the game
        Game,              // `event` goes to the engine
        ToggleFullscreen,  // F11
        Quit,              // the window was closed
        Redraw,            // the window's size or contents were lost
        TexturesLost,      // the renderer lost every texture (a graphics device reset)
        Background,        // minimised, or sent to the background by the system
        Foreground,        // restored, or back from the background
    };
    Kind kind = Kind::None;
    InputEvent event{};
};

}  // namespace th
