// Decodes answered on the main thread, and the image stand-in that refuses every request.
#include "platform/ImageFiles.h"

#include "platform/Log.h"

namespace th {

// Each decode gets a fresh id under which its callback waits, start() files the result under the
// same id, and deliver() later pairs the two. Cancelling only removes the callback, so the result
// still arrives and is dropped.
DecodeId ImageFiles::decodeLater(DecodeRequest request, DecodeDone done) {
    const DecodeId id = ++lastId_;
    waiting_.emplace(id, std::move(done));
    start(id, std::move(request));
    return id;
}

void ImageFiles::deliver() {
    for (auto& [id, result] : collect()) {
        const auto found = waiting_.find(id);
        if (found == waiting_.end()) {
            continue;  // cancelled
        }
        // The callback is taken out and its entry erased before it runs, so it may itself queue or
        // cancel decodes without disturbing the one in hand.
        DecodeDone done = std::move(found->second);
        waiting_.erase(found);
        done(std::move(result));
    }
}

void ImageFiles::start(DecodeId id, DecodeRequest request) {
    const int side = request.limits.maxSide;
    DecodeResult result;
    // Bytes win over the path, which is read only when there are none.
    result.picture = request.bytes.empty() ? load(request.path, side, side)
                                           : decode(request.bytes, side, side, request.what);
    if (!result.picture) {
        result.error = "not a picture that can be read";
    }
    finished_.emplace_back(id, std::move(result));
}

ImageFiles::Finished ImageFiles::collect() {
    // Leaves the list empty, so no result is handed out twice.
    return std::exchange(finished_, {});
}

std::optional<Picture> NoImageFiles::decode(std::span<const std::uint8_t> /*bytes*/,
                                            int /*maxWidth*/, int /*maxHeight*/,
                                            const std::string& what) {
    Log::line("No image decoder for " + what);
    return std::nullopt;
}

std::optional<Picture> NoImageFiles::load(const std::string& path, int /*maxWidth*/,
                                          int /*maxHeight*/) {
    Log::line("No image decoder for " + path);
    return std::nullopt;
}

bool NoImageFiles::savePng(const Picture& /*picture*/, const std::string& path) {
    Log::line("No image encoder for " + path);
    return false;
}

}  // namespace th
