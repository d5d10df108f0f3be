// Puts only the changed part of a frame on screen, for an OpenGL on X that draws on the
// processor: its back buffer is never swapped, so it keeps the frame as the software
// renderer's window pixels do, and GLX_MESA_copy_sub_buffer copies the changed rectangle onto
// the window. A whole-window copy and swap cost such an OpenGL more than drawing the change.
#pragma once

#include <optional>

#include "backends/sdl/PixelRect.h"

struct SDL_Renderer;
struct SDL_Window;

namespace th {

class SubBufferPresent {
  public:
    // None where the window's OpenGL has no such copy (not X, not GLX, or no extension).
    [[nodiscard]] static std::optional<SubBufferPresent> of(SDL_Window* window,
                                                            SDL_Renderer* renderer);
    // Copies `area` (target pixels, y down) of what the renderer drew onto the window.
    void present(const PixelRect& area) const;

  private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int w,
                                   int h);
    SubBufferPresent(SDL_Renderer* renderer, void* display, unsigned long drawable,
                     CopySubBuffer copy)
        : renderer_(renderer), display_(display), drawable_(drawable), copy_(copy) {}

    SDL_Renderer* renderer_;
    void* display_;
    unsigned long drawable_;
    CopySubBuffer copy_;
};

}  // namespace th
