// The image stand-in: every request is refused with a log line.
#include "platform/ImageFiles.h"

#include "platform/Log.h"

namespace th {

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
