// Turns SDL's mouse, touch and key events into the engine's input events in canvas units.
#pragma once

#include <cstdint>
#include <optional>

#include "backends/sdl/Letterbox.h"
#include "platform/InputEvent.h"

union SDL_Event;

namespace th {

struct WindowInput {
    enum class Kind : std::uint8_t {
        None,              // nothing for the game
        Game,              // `event` goes to the engine
        ToggleFullscreen,  // F11
        Quit,              // the window was closed
        Redraw,            // the window's size or contents were lost
        TexturesLost,      // the renderer lost every texture (a graphics device reset)
    };
    Kind kind = Kind::None;
    InputEvent event{};
};

class SdlInput {
  public:
    // The window's size in points and its drawable in pixels (larger on high-density screens).
    void setGeometry(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    [[nodiscard]] const Letterbox& letterbox() const { return box_; }

    [[nodiscard]] WindowInput translate(const SDL_Event& event);

  private:
    [[nodiscard]] WindowInput window(const SDL_Event& event);
    [[nodiscard]] WindowInput mouse(const SDL_Event& event);
    [[nodiscard]] WindowInput finger(const SDL_Event& event);
    [[nodiscard]] WindowInput key(const SDL_Event& event) const;
    [[nodiscard]] Vec2 fromPoints(float x, float y) const;

    Letterbox box_ = Letterbox::fit(1920, 1080);
    float pixelsPerPointX_ = 1.0F;
    float pixelsPerPointY_ = 1.0F;
    bool mouseHeld_ = false;
    // The one finger that works the pointer; others are ignored until it lifts.
    std::optional<std::int64_t> finger_;
};

}  // namespace th
