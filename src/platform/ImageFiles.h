// Reading PNG and JPEG files into pictures and writing pictures as PNG.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Picture.h"

namespace th {

class ImageFiles {
  public:
    virtual ~ImageFiles() = default;
    // The picture in a PNG or JPEG file. A file over maxBytes, a width or height over maxSide
    // (checked in the header, before decoding), other data, or a truncated file gives nothing,
    // and `error` says why.
    [[nodiscard]] virtual std::optional<Picture> read(const std::string& path,
                                                      std::uintmax_t maxBytes, int maxSide,
                                                      std::string& error) = 0;
    // Writes beside the name and renames it over, so the file appears whole or not at all.
    // The error line, or "".
    [[nodiscard]] virtual std::string writePng(const Picture& picture, const std::string& path) = 0;
};

}  // namespace th
