// The textures of the pictures on screen: one per picture, made on first sight, kept while used.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "backends/sdl/SdlTexture.h"
#include "platform/Picture.h"

struct SDL_Renderer;

namespace th {

class PictureTextures {
  public:
    explicit PictureTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The picture's texture, made now if this is its first draw; null if it cannot be made.
    [[nodiscard]] const SdlTexture* get(const PictureRef& picture);
    // After a draw: lets go of textures whose pictures are gone, and of those not drawn for a
    // long while once the budget is passed.
    void endDraw();

    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] bool holds(std::uint64_t pictureId) const { return entries_.contains(pictureId); }
    [[nodiscard]] std::size_t bytes() const { return bytes_; }

    // Beyond this many bytes, textures not drawn in the last kIdleDraws draws are freed.
    static constexpr std::size_t kBudgetBytes = 256U * 1024U * 1024U;
    static constexpr std::uint64_t kIdleDraws = 300;

  private:
    struct Entry {
        SdlTexture texture;
        std::weak_ptr<const Picture> picture;
        std::uint64_t lastDraw = 0;
    };

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<std::uint32_t> scratch_;
    std::size_t bytes_ = 0;
    std::uint64_t draw_ = 1;
};

}  // namespace th
