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
    // Whether the bytes hold the whole picture a decoder reads: a PNG's chunks up to IEND, a
    // JPEG's segments and scans up to its end-of-image marker. What follows the end (a phone's
    // motion video after a JPEG, anything after IEND) is not the picture's and does not count;
    // a file cut before its end does, as a decoder would fill the missing part with grey.
    [[nodiscard]] static bool isWhole(std::span<const std::uint8_t> bytes);
};

}  // namespace th
