// The image service over SDL2_image: the game's decoder and PNG writer behind ImageFiles.
#pragma once

#include "platform/ImageFiles.h"

namespace th {

class SdlImageFiles final : public ImageFiles {
  public:
    std::optional<Picture> decode(std::span<const std::uint8_t> bytes, int maxWidth, int maxHeight,
                                  const std::string& what) override;
    std::optional<Picture> load(const std::string& path, int maxWidth, int maxHeight) override;
    bool savePng(const Picture& picture, const std::string& path) override;
};

}  // namespace th
