// Which of SDL's renderers draws the window: the cheapest one that is really there.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace th {

class RendererChoice {
  public:
    // The names `--renderer` takes; "auto" lets the machine decide.
    static constexpr std::array<std::string_view, 4> kNames{"auto", "software", "opengl",
                                                            "opengles2"};

    // The name as listed whatever the case typed; none for a name not in the list.
    [[nodiscard]] static std::optional<std::string> parse(std::string_view typed);

    // A GL_RENDERER string of an OpenGL that draws on the processor (llvmpipe, softpipe,
    // swrast): its frames cost more than SDL's own software renderer's.
    [[nodiscard]] static bool isSoftwareOpenGl(std::string_view glRenderer);

    // Whether this machine has a device node a GPU driver draws through; without one every
    // OpenGL there is draws on the processor, and starting one just to ask costs a lot.
    [[nodiscard]] static bool hasGraphicsDevice();

    // Before an OpenGL renderer starts: Mesa's processor driver (llvmpipe) otherwise starts a
    // drawing thread for every core, which the game's frames only keep waking; drawn on the
    // game's own thread they cost less. A value the player set is left alone; GPU drivers
    // ignore it.
    static void drawSoftwareOpenGlOnOneThread();
    static constexpr const char* kMesaThreads = "LP_NUM_THREADS";
};

}  // namespace th
