// Reading an image's format and dimensions from its first bytes, without decoding it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace th {

struct ImageHeader {
    enum class Format { Png, Jpeg };
    Format format = Format::Png;
    int width = 0;
    int height = 0;

    // nullopt when the bytes are neither a PNG nor a JPEG with a readable frame header.
    [[nodiscard]] static std::optional<ImageHeader> read(std::span<const std::uint8_t> bytes);
};

}  // namespace th
