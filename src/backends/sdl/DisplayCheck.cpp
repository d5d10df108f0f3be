// Starts SDL's video for a moment, as the window will, and stops it again.
#include "backends/sdl/DisplayCheck.h"

#include <SDL.h>

#include <string>

#include "platform/Log.h"

namespace th {

bool DisplayCheck::available() {
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (started) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    } else {
        Log::line(std::string("Video: ") + SDL_GetError());
    }
    // SDL keeps its desktop-bus link (made even by a video start that failed) until SDL_Quit.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
    return started;
}

}  // namespace th
