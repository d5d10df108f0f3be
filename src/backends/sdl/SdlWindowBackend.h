// The window a player plays in: draws the scene letterboxed, feeds it input, plays its sounds.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "backends/sdl/SdlInput.h"
#include "platform/Backend.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace th {

class SceneRenderer;
class SdlSoundPlayer;

class SdlWindowBackend final : public Backend {
  public:
    // The sound cues by number: mono 16-bit clips at `sampleRate`.
    SdlWindowBackend(std::vector<std::vector<std::int16_t>> soundClips, int sampleRate);
    ~SdlWindowBackend() override;
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

    [[nodiscard]] std::string_view name() const override { return "window"; }
    // 1 with one line on standard error when there is no display to open a window on.
    int run(Engine& engine) override;

    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

  private:
    [[nodiscard]] bool open();
    void close();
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
    int sampleRate_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<SdlSoundPlayer> sound_;
    SdlInput input_;
    bool videoStarted_ = false;
    bool dirty_ = true;
    // Input posted to the engine since its last step.
    bool hadInput_ = false;
    bool textInputOn_ = false;
    int appliedSleepTimeout_ = 0;
};

}  // namespace th
