// The page's label textures: the shared text cache over WebGL textures.
#pragma once

#include "backends/common/LabelTextureCache.h"
#include "backends/web/GlTexture.h"

namespace th {

class LabelCache final : public LabelTextureCache<GlTexture, GlTextureMaker> {
  public:
    LabelCache() : LabelTextureCache(GlTextureMaker{}) {}
};

}  // namespace th
