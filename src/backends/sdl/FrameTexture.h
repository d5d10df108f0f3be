// The window's frame kept in a texture, for renderers whose screen forgets it after a present
// (an OpenGL back buffer): frames are painted into the texture only where they changed, and
// the texture is copied whole onto the screen for each frame shown.
#pragma once

#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;

namespace th {

class FrameTexture {
  public:
    FrameTexture() = default;
    ~FrameTexture();
    FrameTexture(const FrameTexture&) = delete;
    FrameTexture& operator=(const FrameTexture&) = delete;

    // Makes the texture (`width` × `height` of `pixelFormat`, made anew for another size) the
    // renderer's target; false when the renderer cannot draw into one.
    [[nodiscard]] bool bind(SDL_Renderer* renderer, std::uint32_t pixelFormat, int width,
                            int height);
    // Whether the texture bound last was made by that bind: it holds no frame yet.
    [[nodiscard]] bool madeAnew() const { return madeAnew_; }
    // The screen becomes the target again; with `show`, the kept frame is copied onto it.
    void unbind(SDL_Renderer* renderer, bool show);
    // The texture frames are painted into; none before the first bind.
    [[nodiscard]] SDL_Texture* texture() const { return texture_; }

  private:
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool madeAnew_ = false;
};

}  // namespace th
