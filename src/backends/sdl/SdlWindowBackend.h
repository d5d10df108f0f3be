// The window a player plays in: draws the scene letterboxed, feeds it input, plays its sounds.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/sdl/DesktopFileChooser.h"
#include "backends/sdl/SdlInput.h"
#include "backends/sdl/SubBufferPresent.h"
#include "backends/sdl/WindowPlacement.h"
#include "platform/Backend.h"
#include "platform/Picture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace th {

class SceneRenderer;
class SdlSoundPlayer;
class SettingsStore;

class SdlWindowBackend final : public Backend {
  public:
    // The sound cues by number: mono 16-bit clips at `sampleRate`; the icon for the title bar
    // and the task bar (none when empty).
    SdlWindowBackend(std::vector<std::vector<std::int16_t>> soundClips, int sampleRate,
                     Picture icon = {});
    ~SdlWindowBackend() override;
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

    [[nodiscard]] std::string_view name() const override { return "window"; }
    // One of RendererChoice::kNames; "auto" (the default) picks the cheapest that works.
    void setRenderer(std::string name) { rendererName_ = std::move(name); }
    // Shows the window now, before the first screen is built, so a player sees it at once;
    // false (with a line on standard error) when it cannot open. run() opens it otherwise.
    [[nodiscard]] bool openWindow(Engine& engine);
    // The sound cues, when they were not ready for the constructor; before run().
    void setSoundClips(std::vector<std::vector<std::int16_t>> clips) { clips_ = std::move(clips); }
    // Or `count` cues made each the first time it plays; before run().
    void setSoundMaker(int count, std::function<std::vector<std::int16_t>(int cue)> maker) {
        clips_.assign(static_cast<std::size_t>(std::max(0, count)), {});
        clipMaker_ = std::move(maker);
    }
    // Called once, right after the first frame is on screen.
    void setFirstFrameHook(std::function<void()> hook) { firstFrame_ = std::move(hook); }
    // Called after every frame put on screen (a frame with nothing changed is not presented).
    void setPresentHook(std::function<void()> hook) { presented_ = std::move(hook); }
    // 1 with one line on standard error when there is no display to open a window on.
    int run(Engine& engine) override;

    static constexpr int kWidth = WindowPlacement::kDefaultWidth;
    static constexpr int kHeight = WindowPlacement::kDefaultHeight;
    // How long F11 waits for a window manager to make the window full screen before it covers
    // the display itself (a bare X server has no manager to answer).
    static constexpr int kFullscreenWaitMs = 300;

    // A message box over the desktop (the terminal may be out of sight), when one can open.
    static void tellUser(const std::string& message);

  private:
    [[nodiscard]] bool open();
    void makeSceneRenderer();
    [[nodiscard]] SDL_Renderer* createRenderer();
    [[nodiscard]] SDL_Renderer* createSoftwareRenderer();
    [[nodiscard]] SDL_Renderer* createNamedRenderer(const std::string& driver);
    void close();
    void applyIcon();
    [[nodiscard]] WindowGeometry savedGeometry() const;
    void saveGeometry();
    [[nodiscard]] WindowGeometry windowedNow() const;
    void setFullscreen(bool on);
    [[nodiscard]] bool coversItsDisplay();
    void coverDisplayByHand();
    void loop(Engine& engine);
    [[nodiscard]] bool waitForInput(Engine& engine, double seconds);
    void handle(Engine& engine, const SDL_Event& event);
    void step(Engine& engine, double elapsed);
    void draw(Engine& engine);
    void refreshGeometry();
    void toggleFullscreen();
    void followTextFocus(const Engine& engine);
    void followSleepTimeout(const Engine& engine);

    std::vector<std::vector<std::int16_t>> clips_;
    std::function<std::vector<std::int16_t>(int cue)> clipMaker_;
    int sampleRate_;
    std::string rendererName_ = "auto";
    Picture icon_;
    // The store the window's place is kept in; none in tests without one.
    SettingsStore* settings_ = nullptr;
    // The engine the window shows, told the window's shape.
    Engine* engine_ = nullptr;
    // The size and place to come back to from full screen.
    WindowGeometry windowed_;
    bool fullscreen_ = false;
    // Full screen without a window manager: a borderless window the size of the display.
    bool coveredByHand_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    // How an OpenGL that draws on the processor shows only the changed part; none otherwise.
    std::optional<SubBufferPresent> partialPresent_;
    std::unique_ptr<SdlSoundPlayer> sound_;
    SdlInput input_;
    DesktopFileChooser chooser_;
    bool videoStarted_ = false;
    bool dirty_ = true;
    // Input posted to the engine since its last step.
    bool hadInput_ = false;
    bool textInputOn_ = false;
    int appliedSleepTimeout_ = 0;
    std::function<void()> firstFrame_;
    std::function<void()> presented_;
};

}  // namespace th
