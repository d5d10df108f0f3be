// Targets a scene renderer draws into in tests, read back pixel for pixel: a software renderer
// on a memory surface (pixels kept between frames, like the software window) or an OpenGL
// renderer on a window of SDL's offscreen video driver (no display needed; the frame kept in
// a texture, like an OpenGL window).
#pragma once

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/Letterbox.h"
#include "backends/sdl/RendererChoice.h"
#include "backends/sdl/SceneRenderer.h"

namespace th::test {

// The graphics drivers an OpenGL renderer loaded stay loaded to the end of the process: they
// keep allocations for its whole life, which the leak checker then names by their library
// (kGraphicsDriverLeaks) instead of finding them in code that is gone.
inline void keepGraphicsDriversLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
                // Already loaded, so this only takes a reference that is never given back.
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

// SDL's video started on its offscreen driver for as long as this lives.
class OffscreenVideo {
  public:
    OffscreenVideo() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        RendererChoice::drawSoftwareOpenGlOnOneThread();
        started_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!started_) {
            error_ = SDL_GetError();
        }
    }
    ~OffscreenVideo() {
        if (started_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    OffscreenVideo(const OffscreenVideo&) = delete;
    OffscreenVideo& operator=(const OffscreenVideo&) = delete;

    [[nodiscard]] bool started() const { return started_; }
    [[nodiscard]] const std::string& error() const { return error_; }

  private:
    bool started_ = false;
    std::string error_;
};

class DrawTarget {
  public:
    enum class Kind { SoftwareSurface, OpenGlWindow };
    // How frames are kept for drawChanged: not at all, in the target's own pixels (an OpenGL
    // window's back buffer, never swapped, keeps them too), or in a texture.
    enum class Keeping { Nothing, OnTarget, InTexture };
    static constexpr std::uint32_t kFormat = SDL_PIXELFORMAT_ARGB8888;

    // See ready() and error().
    DrawTarget(Kind kind, int width, int height, Keeping keeping)
        : width_(width), height_(height), box_(Letterbox::fit(width, height)) {
        if (kind == Kind::SoftwareSurface) {
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
            renderer_ = surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        } else {
            window_ = SDL_CreateWindow("test", 0, 0, width, height,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            renderer_ = window_ != nullptr ? openGlRenderer() : nullptr;
            keepGraphicsDriversLoaded();
        }
        if (renderer_ == nullptr) {
            error_ = SDL_GetError();
            return;
        }
        scene_ = std::make_unique<SceneRenderer>(renderer_);
        if (keeping == Keeping::OnTarget) {
            scene_->keepFrames(kFormat);
        } else if (keeping == Keeping::InTexture) {
            scene_->keepFramesInTexture(kFormat);
        }
    }
    ~DrawTarget() {
        scene_.reset();
        if (renderer_ != nullptr) {
            SDL_DestroyRenderer(renderer_);
        }
        if (surface_ != nullptr) {
            SDL_FreeSurface(surface_);
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
    }
    DrawTarget(const DrawTarget&) = delete;
    DrawTarget& operator=(const DrawTarget&) = delete;

    [[nodiscard]] bool ready() const { return scene_ != nullptr; }
    // Why the target could not be made.
    [[nodiscard]] const std::string& error() const { return error_; }
    SceneRenderer& scene() { return *scene_; }
    [[nodiscard]] const Letterbox& box() const { return box_; }

    // What the target shows now, row by row.
    [[nodiscard]] std::vector<std::uint32_t> pixels() const {
        std::vector<std::uint32_t> out(static_cast<std::size_t>(width_) *
                                       static_cast<std::size_t>(height_));
        if (SDL_RenderReadPixels(renderer_, nullptr, kFormat, out.data(), width_ * 4) != 0) {
            out.clear();
        }
        return out;
    }
    [[nodiscard]] int width() const { return width_; }

  private:
    SDL_Renderer* openGlRenderer() {
        for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
            SDL_RendererInfo info{};
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == "opengl") {
                return SDL_CreateRenderer(window_, i, SDL_RENDERER_ACCELERATED);
            }
        }
        SDL_SetError("this SDL has no OpenGL renderer");
        return nullptr;
    }

    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    Letterbox box_;
    std::string error_;
};

// The first pixel where two pictures of one width differ, or -1 (-2 when one is unreadable).
inline long firstDifference(const std::vector<std::uint32_t>& a,
                            const std::vector<std::uint32_t>& b) {
    if (a.empty() || a.size() != b.size()) {
        return -2;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

}  // namespace th::test
