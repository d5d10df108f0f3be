// The least an SDL2 game does to start: a window, a software renderer, one frame. The
// start-up benchmark measures the game against it.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// Draws one filled rectangle in a window through SDL's software renderer, prints a timing line and
// then blocks until it is told to quit. The line carries a label, the steady clock and the
// processor time used so far, both in nanoseconds. It is flushed at once because output to a pipe
// would otherwise stay buffered during the wait.
void mark(const char* what) {
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count();
    const auto cpu = static_cast<long long>(static_cast<double>(std::clock()) * 1e9 /
                                            static_cast<double>(CLOCKS_PER_SEC));
    std::printf("%s %lld cpu %lld\n", what, static_cast<long long>(now), cpu);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        const bool help = std::strcmp(argv[1], "--help") == 0;
        std::fprintf(help ? stdout : stderr,
                     "%susage: minimal_sdl\nOpens a 1280x800 window, draws one frame, waits for "
                     "quit.\n",
                     help ? "" : "minimal_sdl: takes no arguments\n");
        return help ? 0 : 2;
    }
    // Set before the window exists, so that SDL does not put 3D acceleration behind the window
    // surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "minimal_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 800, 0);
    // A missing window leaves the renderer null as well, so the one check below catches either
    // failure.
    SDL_Renderer* renderer =
        window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "minimal_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 20, 60, 30, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect card{600, 300, 80, 112};
    SDL_SetRenderDrawColor(renderer, 250, 250, 240, 255);
    SDL_RenderFillRect(renderer, &card);
    SDL_RenderPresent(renderer);
    mark("first-frame");
    SDL_Event event;
    // SDL_WaitEvent returns 0 on an error, which ends the wait just as SDL_QUIT does. SDL by
    // default also turns SIGTERM into SDL_QUIT.
    while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT) {
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
