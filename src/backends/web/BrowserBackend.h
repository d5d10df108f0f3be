// The browser back end: the page's animation frames step the engine, WebGL draws the scene, and
// the page hands over touches, keys, its size and its visibility.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <emscripten/html5.h>

#include "backends/sdl/Letterbox.h"
#include "platform/Backend.h"
#include "platform/InputEvent.h"

namespace th {

class Engine;
class GlSceneRenderer;
class TapTargets;

class BrowserBackend final : public Backend {
  public:
    // What the app adds to the page's status (its own fields, as `"name":value,` JSON pieces).
    using StatusExtra = std::function<std::string()>;

    explicit BrowserBackend(StatusExtra extra);
    ~BrowserBackend() override;
    BrowserBackend(const BrowserBackend&) = delete;
    BrowserBackend& operator=(const BrowserBackend&) = delete;

    [[nodiscard]] std::string_view name() const override { return "browser"; }
    // Starts the frames and returns at once: the page keeps running after main() ends.
    int run(Engine& engine) override;

    // From the page, in drawing-buffer pixels (top-left origin). A press by a finger takes the
    // fingertip's reach; its moves and release follow where the press was aimed.
    void pointer(InputEvent::Type type, double x, double y, bool finger = false);
    void post(InputEvent event);
    // The buffer's size, and how many of its pixels one CSS pixel spans.
    void resize(int widthPx, int heightPx, double pixelsPerCss = 1.0);
    void setHidden(bool hidden);
    // A phone held upright shows the page's turn-your-phone hint: the game waits behind it as it
    // does behind a hidden page.
    void setUpright(bool upright);
    // One line of JSON for the page and its tests: the screen, frames and what the app adds.
    [[nodiscard]] std::string status() const;
    // Where a control is and whether a tap there would work it, as JSON (buffer pixels).
    [[nodiscard]] std::string controlAt(std::string_view name) const;
    // Every control a tap would work now, with the size of the part a finger reaches (JSON).
    [[nodiscard]] std::string tapTargets() const;

    // The one back end of the page, for the page's calls.
    [[nodiscard]] static BrowserBackend* current() { return current_; }

  private:
    static EM_BOOL frameCallback(double nowMs, void* self);
    [[nodiscard]] TapTargets targets() const;
    void frame(double nowMs);
    void step(double seconds);
    void applyBackground();

    StatusExtra extra_;
    Engine* engine_ = nullptr;
    std::unique_ptr<GlSceneRenderer> renderer_;
    Letterbox box_;
    double pixelsPerCss_ = 1.0;
    // From where a finger pressed to where its press was aimed, for the rest of that press.
    Vec2 aimShift_{};
    double lastMs_ = -1.0;
    double idleSeconds_ = 0.0;
    bool hadInput_ = false;
    bool dirty_ = true;
    bool hidden_ = false;
    bool upright_ = false;
    // Frame costs for the page's measurements: the latest step and draw, in milliseconds.
    double stepMs_ = 0.0;
    double drawMs_ = 0.0;
    std::uint64_t draws_ = 0;
    // The share of the buffer the last drawing frame drew again.
    double damagedShare_ = 0.0;
    static BrowserBackend* current_;
};

}  // namespace th
