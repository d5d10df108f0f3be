// A picture as plain pixels: what the art draws into and what a back end turns into a texture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace th {

// 8-bit straight (not premultiplied) RGBA, rows top to bottom, 4 bytes a pixel in R,G,B,A order.
struct Picture {
    // Largest side of any picture. Sizes can come from outside (a label's text, an image file),
    // so a request past this, or one whose bytes do not fit in memory arithmetic, is refused.
    static constexpr int maxSide = 16384;

    Picture() = default;
    // A side over maxSide gives an empty 0×0 picture and one log line naming it.
    Picture(int w, int h, std::string pictureName = {});

    // The bytes of a w×h picture; nullopt when a side is not positive or is over maxSide.
    [[nodiscard]] static std::optional<std::size_t> byteSize(int w, int h);

    int width = 0;
    int height = 0;
    std::string name;
    // Mutable only so a shared picture can let go of its pixels and have them back (below):
    // the pixels it has back are the same, so to its holders it is the same picture.
    mutable std::vector<std::uint8_t> rgba;
    // Unique for the life of the process, so a back end can cache one texture per picture.
    std::uint64_t id = nextId();
    // Where the pixels are had again once let go of: read back from the art cache, or painted
    // anew. Empty for a picture nothing can give again (a download, the player's own picture),
    // which keeps its pixels.
    std::function<std::vector<std::uint8_t>()> reread;

    [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }

    // A renderer holding the picture as a texture lets go of the pixels here; false, and they
    // stay, when nothing could give them back.
    bool dropPixels() const;
    [[nodiscard]] bool pixelsDropped() const { return !empty() && rgba.empty(); }
    // Before the pixels of a shared picture are read: has them back if they were let go of.
    // False when they could not be had again (the picture then shows nothing).
    bool restorePixels() const;
    [[nodiscard]] std::uint8_t* pixel(int x, int y) { return &rgba[offset(x, y)]; }
    [[nodiscard]] const std::uint8_t* pixel(int x, int y) const { return &rgba[offset(x, y)]; }

  private:
    [[nodiscard]] std::size_t offset(int x, int y) const {
        return 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x));
    }
    static std::uint64_t nextId();
};

using PictureRef = std::shared_ptr<const Picture>;

}  // namespace th
