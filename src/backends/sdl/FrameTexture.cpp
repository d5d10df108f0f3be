// A render-target texture the size of the window, copied pixel for pixel onto it.
#include "backends/sdl/FrameTexture.h"

#include <SDL.h>

namespace th {

FrameTexture::~FrameTexture() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
}

bool FrameTexture::bind(SDL_Renderer* renderer, std::uint32_t pixelFormat, int width, int height) {
    madeAnew_ = false;
    if (texture_ != nullptr && (width != width_ || height != height_)) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    if (texture_ == nullptr) {
        texture_ =
            SDL_CreateTexture(renderer, pixelFormat, SDL_TEXTUREACCESS_TARGET, width, height);
        if (texture_ == nullptr) {
            return false;
        }
        width_ = width;
        height_ = height;
        madeAnew_ = true;
        // Copied at its own size: no smoothing, no blending, the frame exactly as painted.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    }
    return SDL_SetRenderTarget(renderer, texture_) == 0;
}

void FrameTexture::unbind(SDL_Renderer* renderer, bool show) {
    SDL_SetRenderTarget(renderer, nullptr);
    if (show && texture_ != nullptr) {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderCopy(renderer, texture_, nullptr, nullptr);
    }
}

}  // namespace th
