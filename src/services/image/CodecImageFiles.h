// Picture files through the image codec: reading checked PNG and JPEG files, writing PNG.
#pragma once

#include "platform/ImageFiles.h"

namespace th {

class CodecImageFiles final : public ImageFiles {
  public:
    [[nodiscard]] std::optional<Picture> read(const std::string& path, std::uintmax_t maxBytes,
                                              int maxSide, std::string& error) override;
    [[nodiscard]] std::string writePng(const Picture& picture, const std::string& path) override;

    // Whether the bytes end the way a whole PNG (its IEND chunk) or JPEG (the end-of-image
    // marker) does; the decoders fill in a cut-off JPEG with grey rather than fail.
    [[nodiscard]] static bool endsWhole(const std::string& tail);
};

}  // namespace th
