// Checks on a picture file before it is read: that it is a regular file and not too large.
// Whether it holds a whole picture is the decoder's to tell.
#pragma once

#include <cstdint>
#include <string>

namespace th {

class PictureFileCheck {
  public:
    // Why the file is refused, or "" when it may be decoded.
    [[nodiscard]] static std::string refusal(const std::string& path, std::uintmax_t maxBytes);
};

}  // namespace th
