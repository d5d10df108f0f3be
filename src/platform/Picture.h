// A picture as plain pixels: what the art draws into and what a back end turns into a texture.
#pragma once

#include <cstddef>
#include <cstdint>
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
    std::vector<std::uint8_t> rgba;
    // Unique for the life of the process, so a back end can cache one texture per picture.
    std::uint64_t id = nextId();

    [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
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
