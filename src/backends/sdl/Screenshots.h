// Pictures of the running scene as PNG files, drawn offscreen at the canvas size.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace th {

class Engine;
class OffscreenRenderer;

class Screenshots {
  public:
    explicit Screenshots(Engine& engine);
    ~Screenshots();
    Screenshots(const Screenshots&) = delete;
    Screenshots& operator=(const Screenshots&) = delete;

    // Writes the scene as it stands; an error text, or "" when the file was written.
    [[nodiscard]] std::string write(const std::string& file);
    // Steps the engine on a virtual clock at its frame rate until `seconds` have passed, plus
    // a couple of frames so that a screen that has just opened has started, then writes.
    [[nodiscard]] std::string writeAt(const std::string& file, double seconds);
    // write() for the script runner's `screenshot FILE` command.
    [[nodiscard]] std::function<std::string(const std::string&)> hook();

    static constexpr int kStartFrames = 2;

  private:
    Engine& engine_;
    // Made on the first picture; a run without screenshots never touches SDL.
    std::unique_ptr<OffscreenRenderer> renderer_;
};

}  // namespace th
