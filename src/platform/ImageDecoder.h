// Turning downloaded PNG or JPEG bytes into a picture, with the size checked before decoding.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/Picture.h"

namespace th {

class ImageDecoder {
  public:
    virtual ~ImageDecoder() = default;
    // nullopt (and one log line naming `name`) for anything but a whole PNG or JPEG of at most
    // maxWidth × maxHeight.
    [[nodiscard]] virtual std::optional<Picture> decode(std::span<const std::uint8_t> bytes,
                                                        const std::string& name, int maxWidth,
                                                        int maxHeight) = 0;
};

}  // namespace th
