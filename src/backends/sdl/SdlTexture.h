// One SDL texture made from a picture, freed with its owner.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Picture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace th {

class SdlTexture {
  public:
    SdlTexture() = default;
    ~SdlTexture();
    SdlTexture(SdlTexture&& other) noexcept;
    SdlTexture& operator=(SdlTexture&& other) noexcept;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    // A texture with the picture's pixels, blended and smoothly scaled; empty on failure (logged)
    // or for an empty picture. `scratch` is reused for the pixel conversion.
    [[nodiscard]] static SdlTexture fromPicture(SDL_Renderer* renderer, const Picture& picture,
                                                std::vector<std::uint32_t>& scratch);

    [[nodiscard]] SDL_Texture* get() const { return texture_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] bool empty() const { return texture_ == nullptr; }
    // Unique to this texture's pixels for the process's life, even where SDL reuses an address.
    [[nodiscard]] std::uint64_t serial() const { return serial_; }
    // Every pixel fully covered: drawn untinted and unturned it can be copied, not blended.
    [[nodiscard]] bool opaque() const { return opaque_; }
    // Bytes of pixels it holds, for the cache's budget.
    [[nodiscard]] std::size_t bytes() const {
        return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4U;
    }

  private:
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;
    std::uint64_t serial_ = 0;
};

// Makes textures for one renderer, reusing its buffer for the pixel conversion.
class SdlTextureMaker {
  public:
    explicit SdlTextureMaker(SDL_Renderer* renderer) : renderer_(renderer) {}
    [[nodiscard]] SdlTexture operator()(const Picture& picture) {
        return SdlTexture::fromPicture(renderer_, picture, scratch_);
    }

  private:
    SDL_Renderer* renderer_;
    std::vector<std::uint32_t> scratch_;
};

}  // namespace th
