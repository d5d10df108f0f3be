// The textures of the pictures on screen: one per picture, made on first sight, kept while used.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "backends/web/GlTexture.h"
#include "platform/Picture.h"

namespace th {

class PictureCache {
  public:
    // The picture's texture, made now if this is its first draw; null if it cannot be made.
    [[nodiscard]] const GlTexture* get(const PictureRef& picture);
    // After a draw: lets go of textures whose pictures are gone, and of those not drawn for a
    // while once the budget is passed.
    void endDraw();

    [[nodiscard]] std::size_t bytes() const { return bytes_; }

    // A phone's browser gives a tab far less than a desktop: a smaller budget than the window's.
    static constexpr std::size_t kBudgetBytes = 96U * 1024U * 1024U;
    static constexpr std::uint64_t kIdleDraws = 300;

  private:
    struct Entry {
        GlTexture texture;
        std::weak_ptr<const Picture> picture;
        std::uint64_t lastDraw = 0;
    };

    std::unordered_map<std::uint64_t, Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t draw_ = 1;
};

}  // namespace th
