// Image decoding and PNG writing as a service: outside bytes are checked for size before decoding.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/Picture.h"

namespace th {

class ImageFiles {
  public:
    virtual ~ImageFiles() = default;
    // A PNG or JPEG no larger than maxWidth × maxHeight by its header; nothing (and one log line
    // naming `what`) for anything else.
    [[nodiscard]] virtual std::optional<Picture> decode(std::span<const std::uint8_t> bytes,
                                                        int maxWidth, int maxHeight,
                                                        const std::string& what) = 0;
    [[nodiscard]] virtual std::optional<Picture> load(const std::string& path, int maxWidth,
                                                      int maxHeight) = 0;
    // Whole or not at all: a failed write leaves any earlier file as it was.
    [[nodiscard]] virtual bool savePng(const Picture& picture, const std::string& path) = 0;
};

// The stand-in until the app gives a codec: nothing decodes and nothing is written.
class NoImageFiles final : public ImageFiles {
  public:
    std::optional<Picture> decode(std::span<const std::uint8_t> bytes, int maxWidth, int maxHeight,
                                  const std::string& what) override;
    std::optional<Picture> load(const std::string& path, int maxWidth, int maxHeight) override;
    bool savePng(const Picture& picture, const std::string& path) override;
};

}  // namespace th
