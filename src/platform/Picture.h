// A picture as plain pixels: what the art draws into and what a back end turns into a texture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace th {

// 8-bit straight (not premultiplied) RGBA, rows top to bottom, 4 bytes a pixel in R,G,B,A order.
struct Picture {
    Picture() = default;
    Picture(int w, int h, std::string pictureName = {});

    int width = 0;
    int height = 0;
    std::string name;
    std::vector<std::uint8_t> rgba;
    // Unique for the life of the process, so a back end can cache one texture per picture.
    std::uint64_t id = nextId();

    [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] std::uint8_t* pixel(int x, int y) { return &rgba[4 * (y * width + x)]; }
    [[nodiscard]] const std::uint8_t* pixel(int x, int y) const {
        return &rgba[4 * (y * width + x)];
    }

  private:
    static std::uint64_t nextId();
};

using PictureRef = std::shared_ptr<const Picture>;

}  // namespace th
