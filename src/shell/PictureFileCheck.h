// Checks on a picture file before it is decoded: that it is a regular file, not too large, and
// whole.
#pragma once

#include <cstdint>
#include <string>

namespace th {

class PictureFileCheck {
  public:
    // Why the file is refused, or "" when it may be decoded.
    [[nodiscard]] static std::string refusal(const std::string& path, std::uintmax_t maxBytes);
    // Whether the last bytes end the way a whole PNG (its IEND chunk) or JPEG (the end-of-image
    // marker, perhaps padded) does; a decoder fills a cut-off JPEG with grey rather than fail.
    [[nodiscard]] static bool endsWhole(const std::string& tail);
};

}  // namespace th
