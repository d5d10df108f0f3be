// Offscreen drawing for screenshots, tests and benchmarks; needs no video subsystem.
#include "backends/sdl/OffscreenRenderer.h"

#include <SDL.h>

#include "services/image/ImageCodec.h"

namespace th {

// Builds a memory surface, a software renderer on it and a scene renderer on that, stopping at the
// first failure with the reason in error_. The scene renderer exists only when all steps worked,
// so draw and render test it before touching the rest. A screenshot runs through render, which
// draws and then copies the surface's pixels into a picture.
OffscreenRenderer::OffscreenRenderer(int width, int height) {
    if (width <= 0 || height <= 0) {
        error_ = "bad picture size " + std::to_string(width) + "x" + std::to_string(height);
        return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ == nullptr) {
        error_ = std::string("no offscreen surface: ") + SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        error_ = std::string("no software renderer: ") + SDL_GetError();
        return;
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_);
    box_ = Letterbox::fit(width, height);
}

OffscreenRenderer::~OffscreenRenderer() {
    // Textures belong to the renderer: they go before it.
    scene_.reset();
    // The renderer draws into the surface, so it is destroyed before the surface is freed.
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

void OffscreenRenderer::draw(const Scene& scene) {
    if (scene_) {
        scene_->draw(scene, box_);
        // SDL may queue draw commands; without the flush, readBack could copy pixels not yet
        // painted.
        SDL_RenderFlush(renderer_);
    }
}

Picture OffscreenRenderer::render(const Scene& scene) {
    if (!scene_) {
        return {};
    }
    draw(scene);
    return readBack();
}

// Needs a surface, which render ensures by checking scene_ first.
Picture OffscreenRenderer::readBack() const {
    Picture picture(surface_->w, surface_->h, "screenshot");
    SDL_LockSurface(surface_);
    // The surface's rows may be padded, hence its own pitch; the picture's rows are packed at four
    // bytes a pixel.
    SDL_ConvertPixels(surface_->w, surface_->h, surface_->format->format, surface_->pixels,
                      surface_->pitch, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(),
                      surface_->w * 4);
    SDL_UnlockSurface(surface_);
    return picture;
}

std::string OffscreenRenderer::screenshot(const Scene& scene, const std::string& path) {
    if (!error_.empty()) {
        return error_;
    }
    return writePng(render(scene), path);
}

}  // namespace th
