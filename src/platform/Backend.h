// A back end drives the engine: it feeds input, steps frames and shows the scene.
#pragma once

#include <string_view>

namespace th {

class Engine;

// The loop every back end runs, one frame at a time:
//   feed input with Engine::postEvent (canvas units, see Canvas.h);
//   Engine::step(real seconds since the last frame);
//   if Engine::needsRedraw(): walk the scene (SceneWalk), draw, Engine::markDrawn();
//   if Engine::wantsFrames(): wait out the rest of the frame (1 / target frame rate);
//   else sleep until input or Engine::secondsUntilNextEvent(), whichever comes first;
//   stop when Engine::quitRequested().
class Backend {
  public:
    virtual ~Backend() = default;
    [[nodiscard]] virtual std::string_view name() const = 0;
    // Runs until the app ends; returns the process exit status.
    virtual int run(Engine& engine) = 0;
};

}  // namespace th
