// Turns SDL's mouse, touch and key events into the engine's input events in canvas units.
#pragma once

#include <cstdint>
#include <optional>

#include "backends/sdl/Letterbox.h"
#include "backends/sdl/WindowInput.h"
#include "platform/InputEvent.h"

union SDL_Event;

namespace th {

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
    [[nodiscard]] WindowInput wheel(const SDL_Event& event) const;
    [[nodiscard]] Vec2 fromPoints(float x, float y) const;

    Letterbox box_ = Letterbox::fit(1920, 1080);
    float pixelsPerPointX_ = 1.0F;
    float pixelsPerPointY_ = 1.0F;
    bool mouseHeld_ = false;
    // The close button was pressed: the quit that SDL sends after it is the same request.
    bool closePending_ = false;
    // The one finger that works the pointer; others are ignored until it lifts.
    std::optional<std::int64_t> finger_;
};

}  // namespace th
