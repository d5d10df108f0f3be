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
    // Pictures of width × height pixels; a shape other than 16:9 is shown as a window of that
    // shape shows it, and the engine is told the view at once.
    explicit Screenshots(Engine& engine, int width = kDefaultWidth, int height = kDefaultHeight);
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
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;

  private:
    Engine& engine_;
    int width_;
    int height_;
    // Made on the first picture; a run without screenshots never touches SDL.
    std::unique_ptr<OffscreenRenderer> renderer_;
};

}  // namespace th
