// The window's picture textures: the shared cache over SDL textures.
#pragma once

#include <cstddef>

#include "backends/common/PictureTextureCache.h"
#include "backends/sdl/SdlTexture.h"

namespace th {

class PictureTextures final : public PictureTextureCache<SdlTexture, SdlTextureMaker> {
  public:
    // Beyond this many bytes, textures not drawn in the last draw are freed: those of a closed
    // panel, and in the software window those of the still bottom the kept frame holds. What
    // moves on the menu or the table takes less; what one draw paints is kept, budget or not.
    static constexpr std::size_t kBudgetBytes = 4U * 1024U * 1024U;

    explicit PictureTextures(SDL_Renderer* renderer)
        : PictureTextureCache(SdlTextureMaker(renderer), kBudgetBytes) {}
};

}  // namespace th
