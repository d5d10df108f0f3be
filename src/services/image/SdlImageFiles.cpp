// Forwards the image service to the codec functions.
#include "services/image/SdlImageFiles.h"

#include "services/image/ImageCodec.h"

namespace th {

std::optional<Picture> SdlImageFiles::decode(std::span<const std::uint8_t> bytes, int maxWidth,
                                             int maxHeight, const std::string& what) {
    return decodeImage(bytes, maxWidth, maxHeight, what);
}

std::optional<Picture> SdlImageFiles::load(const std::string& path, int maxWidth, int maxHeight) {
    return loadImage(path, maxWidth, maxHeight);
}

bool SdlImageFiles::savePng(const Picture& picture, const std::string& path) {
    return th::savePng(picture, path);
}

}  // namespace th
