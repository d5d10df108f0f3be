// Texture upload: linear filtering, edges clamped (pictures are any size, not powers of two).
#include "backends/web/GlTexture.h"

#include <GLES2/gl2.h>

#include <optional>
#include <utility>

namespace th {

// Returns an empty texture, with no GL call, when the picture is empty, its size cannot be given
// or its data is shorter than its size needs. The last check keeps glTexImage2D from reading past
// the pixels.
GlTexture GlTexture::fromPicture(const Picture& picture) {
    GlTexture texture;
    const std::optional<std::size_t> need = Picture::byteSize(picture.width, picture.height);
    if (picture.empty() || !need || picture.rgba.size() < *need) {
        return texture;
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // GL's default filter for shrinking expects mipmaps, and none are made here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture.rgba.data());
    static std::uint64_t uploads = 0;
    texture.id_ = id;
    // Counted up before use, so the first upload is 1 and 0 is left for a texture that holds
    // nothing.
    texture.serial_ = ++uploads;
    texture.width_ = picture.width;
    texture.height_ = picture.height;
    return texture;
}

GlTexture::~GlTexture() {
    if (id_ != 0) {
        const GLuint id = id_;
        glDeleteTextures(1, &id);
    }
}

// The source gives up its name and becomes empty, so the texture is deleted once, by its new
// owner.
GlTexture::GlTexture(GlTexture&& other) noexcept
    : id_(std::exchange(other.id_, 0U)),
      serial_(std::exchange(other.serial_, 0U)),
      width_(other.width_),
      height_(other.height_) {}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    // Without this test a self-move would hand the texture to the temporary below and delete it.
    if (this != &other) {
        // Takes the old texture and deletes it on leaving the block.
        GlTexture gone(std::move(*this));
        id_ = std::exchange(other.id_, 0U);
        serial_ = std::exchange(other.serial_, 0U);
        width_ = other.width_;
        height_ = other.height_;
    }
    return *this;
}

}  // namespace th
