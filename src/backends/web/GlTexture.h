// One WebGL texture made from a picture; freed with its owner.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Picture.h"

namespace th {

class GlTexture {
  public:
    GlTexture() = default;
    // Uploads the picture's straight RGBA as it is; the shader multiplies the alpha in.
    [[nodiscard]] static GlTexture fromPicture(const Picture& picture);
    ~GlTexture();
    GlTexture(GlTexture&& other) noexcept;
    GlTexture& operator=(GlTexture&& other) noexcept;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    [[nodiscard]] bool empty() const { return id_ == 0; }
    [[nodiscard]] unsigned id() const { return id_; }
    // Unique to each upload for the life of the page: a new picture in an old texture's place
    // (a label's new text) is told apart even when the driver hands out the same name again.
    [[nodiscard]] std::uint64_t serial() const { return serial_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] std::size_t bytes() const {
        return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4U;
    }

  private:
    unsigned id_ = 0;
    std::uint64_t serial_ = 0;
    int width_ = 0;
    int height_ = 0;
};

struct GlTextureMaker {
    [[nodiscard]] GlTexture operator()(const Picture& picture) const {
        return GlTexture::fromPicture(picture);
    }
};

}  // namespace th
