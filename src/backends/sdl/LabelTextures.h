// The window's label textures: the shared text cache over SDL textures.
#pragma once

#include "backends/common/LabelTextureCache.h"
#include "backends/sdl/SdlTexture.h"

namespace th {

class LabelTextures final : public LabelTextureCache<SdlTexture, SdlTextureMaker> {
  public:
    explicit LabelTextures(SDL_Renderer* renderer) : LabelTextureCache(SdlTextureMaker(renderer)) {}
};

}  // namespace th
