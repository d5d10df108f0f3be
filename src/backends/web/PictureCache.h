// The page's picture textures: the shared cache over WebGL textures.
#pragma once

#include <cstddef>

#include "backends/common/PictureTextureCache.h"
#include "backends/web/GlTexture.h"

namespace th {

class PictureCache final : public PictureTextureCache<GlTexture, GlTextureMaker> {
  public:
    // A phone's browser gives a tab far less than a desktop: a smaller budget than the window's.
    static constexpr std::size_t kBudgetBytes = 96U * 1024U * 1024U;

    PictureCache() : PictureTextureCache(GlTextureMaker{}, kBudgetBytes) {}
};

}  // namespace th
