// Picture upload: straight RGBA bytes to the renderer's usual 32-bit format.
#include "backends/sdl/SdlTexture.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <utility>

#include "platform/Log.h"

namespace th {
namespace {

// Upper bound in bytes for one converted band, and so for the scratch buffer, unless a single row
// is already larger than this.
constexpr int kBandBytes = 256 * 1024;

}  // namespace

SdlTexture::~SdlTexture() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
}

// The source is left with no texture and zeroed fields, so its destructor frees nothing and the
// SDL texture keeps exactly one owner.
SdlTexture::SdlTexture(SdlTexture&& other) noexcept
    : texture_(std::exchange(other.texture_, nullptr)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      opaque_(std::exchange(other.opaque_, false)),
      serial_(std::exchange(other.serial_, 0)) {}

SdlTexture& SdlTexture::operator=(SdlTexture&& other) noexcept {
    // Without this test, moving a texture onto itself would destroy it and then keep the dead
    // pointer.
    if (this != &other) {
        if (texture_ != nullptr) {
            SDL_DestroyTexture(texture_);
        }
        texture_ = std::exchange(other.texture_, nullptr);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        opaque_ = std::exchange(other.opaque_, false);
        serial_ = std::exchange(other.serial_, 0);
    }
    return *this;
}

SdlTexture SdlTexture::fromPicture(SDL_Renderer* renderer, const Picture& picture,
                                   std::vector<std::uint32_t>& scratch) {
    SdlTexture out;
    // A buffer shorter than width * height * 4 bytes is refused here, because the conversion below
    // would read past its end.
    if (picture.empty() ||
        picture.rgba.size() < static_cast<std::size_t>(picture.width) * picture.height * 4U) {
        return out;
    }
    // ARGB8888 is what both the software and the GPU renderers blend fastest.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                          picture.width, picture.height);
    if (texture == nullptr) {
        Log::warning("No texture for picture '" + picture.name + "': " + SDL_GetError());
        return out;
    }
    // Converted a band of rows at a time: the scratch stays small however large the picture,
    // rather than holding a copy of the largest one for the rest of the run.
    const int pitch = picture.width * 4;
    // A picture 1920 wide has a pitch of 7680 bytes, so a band is 262144 / 7680 = 34 rows. A row
    // wider than the whole budget divides to 0; the lower bound of 1 keeps the loop below
    // advancing.
    const int band = std::max(1, std::min(picture.height, kBandBytes / pitch));
    scratch.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(band));
    for (int top = 0; top < picture.height; top += band) {
        // The last band takes what is left: 100 rows in bands of 34 go up as 34, 34 and 32.
        const int rows = std::min(band, picture.height - top);
        const SDL_Rect area{0, top, picture.width, rows};
        SDL_ConvertPixels(picture.width, rows, SDL_PIXELFORMAT_RGBA32,
                          picture.rgba.data() + static_cast<std::size_t>(top) * pitch, pitch,
                          SDL_PIXELFORMAT_ARGB8888, scratch.data(), pitch);
        SDL_UpdateTexture(texture, &area, scratch.data(), pitch);
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    out.texture_ = texture;
    out.width_ = picture.width;
    out.height_ = picture.height;
    // Counting starts at 1, which leaves 0 to mean an empty or moved-from texture. The counter is
    // atomic, so two threads can't draw the same number.
    static std::atomic<std::uint64_t> made{0};
    out.serial_ = made.fetch_add(1) + 1;
    out.opaque_ = true;
    // Alpha is the fourth byte of each RGBA pixel; one value below 255 settles the answer and ends
    // the scan.
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4) {
        if (picture.rgba[i] != 255) {
            out.opaque_ = false;
            break;
        }
    }
    return out;
}

}  // namespace th
