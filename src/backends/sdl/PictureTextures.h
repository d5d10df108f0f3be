// The window's picture textures: the shared cache over SDL textures.
#pragma once

#include <cstddef>

#include "backends/common/PictureTextureCache.h"
#include "backends/sdl/SdlTexture.h"

namespace th {

class PictureTextures final : public PictureTextureCache<SdlTexture, SdlTextureMaker> {
  public:
    // Beyond this many bytes, textures not drawn in the last draw are freed: the menu with an
    // open panel, or the table, shows less than this.
    static constexpr std::size_t kBudgetBytes = 24U * 1024U * 1024U;

    explicit PictureTextures(SDL_Renderer* renderer)
        : PictureTextureCache(SdlTextureMaker(renderer), kBudgetBytes) {}
};

}  // namespace th
