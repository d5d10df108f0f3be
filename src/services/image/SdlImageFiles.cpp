// Forwards the image service to the codec functions and the decode thread.
#include "services/image/SdlImageFiles.h"

#include "platform/Log.h"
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

void SdlImageFiles::start(DecodeId id, DecodeRequest request) {
    worker_.add(id, std::move(request));
}

ImageFiles::Finished SdlImageFiles::collect() {
    Finished finished = worker_.take();
    // The log is the main thread's: the worker's lines are written here.
    for (const auto& [id, result] : finished) {
        if (!result.note.empty()) {
            Log::line(result.note);
        }
        if (!result.picture) {
            Log::warning("Image not loaded: " + result.error);
        }
    }
    return finished;
}

}  // namespace th
