// Renders the scene without a display: SDL's software renderer on a memory surface.
#pragma once

#include <memory>
#include <string>

#include "backends/sdl/SceneRenderer.h"
#include "platform/Picture.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace th {

class Scene;

class OffscreenRenderer {
  public:
    // A target of this many pixels; the canvas is letterboxed into it like into a window.
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Empty when the surface and renderer were made; otherwise why not.
    [[nodiscard]] const std::string& error() const { return error_; }

    // Draws the scene onto the surface.
    void draw(const Scene& scene);
    // Draws it and reads the pixels back (an empty picture if the target could not be made).
    [[nodiscard]] Picture render(const Scene& scene);
    // Draws it and writes a PNG; an error text, or "" when the file was written.
    [[nodiscard]] std::string screenshot(const Scene& scene, const std::string& path);

    [[nodiscard]] const SceneRenderer* sceneRenderer() const { return scene_.get(); }
    [[nodiscard]] const Letterbox& letterbox() const { return box_; }

  private:
    [[nodiscard]] Picture readBack() const;

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    Letterbox box_;
    std::string error_;
};

}  // namespace th
