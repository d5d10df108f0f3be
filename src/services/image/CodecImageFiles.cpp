// Reading a picture file with its size, format and completeness checked first.
#include "services/image/CodecImageFiles.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "services/image/ImageCodec.h"

namespace th {
namespace {
// Puts cheap checks in front of the picture decoder and hands PNG writing straight to the codec.
// read() goes from the least work to the most: a regular file, its size against the caller's cap,
// an end marker in its last bytes, and then loadImage(), which applies limits of its own. The
// first check that fails puts a sentence in `error` and gives std::nullopt; on success `error`
// stays as the caller passed it.
constexpr std::size_t kTail = 16;

// A file of 100 bytes is read from 84, one of 10 bytes from 0. A failed open or a short read gives
// an empty string, for which endsWhole() answers false.
std::string tailOf(const std::string& path, std::uintmax_t size) {
    std::ifstream in(path, std::ios::binary);
    const std::uintmax_t from = size > kTail ? size - kTail : 0;
    in.seekg(static_cast<std::streamoff>(from));
    std::string tail(static_cast<std::size_t>(size - from), '\0');
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    return in ? tail : std::string();
}
}  // namespace

bool CodecImageFiles::endsWhole(const std::string& tail) {
    // The chunk type and its CRC, which are the same in every PNG because IEND carries no data.
    static const std::string iend("IEND\xAE\x42\x60\x82", 8);
    if (tail.size() >= iend.size() &&
        tail.compare(tail.size() - iend.size(), iend.size(), iend) == 0) {
        return true;
    }
    // A JPEG may carry a few padding bytes after its end marker.
    const std::size_t marker = tail.rfind("\xFF\xD9");
    // FF D9 00 00 passes and FF D9 00 41 does not. With a 16-byte tail, at most 14 zero bytes may
    // follow the marker.
    return marker != std::string::npos &&
           tail.find_first_not_of('\0', marker + 2) == std::string::npos;
}

std::optional<Picture> CodecImageFiles::read(const std::string& path, std::uintmax_t maxBytes,
                                             int maxSide, std::string& error) {
    std::error_code failed;
    if (!std::filesystem::is_regular_file(path, failed)) {
        error = "no such picture file";
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, failed);
    if (failed || size > maxBytes) {
        error = failed
                    ? "cannot measure the file"
                    : "the file is larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MB";
        return std::nullopt;
    }
    if (!endsWhole(tailOf(path, size))) {
        error = "not a whole PNG or JPEG picture";
        return std::nullopt;
    }
    // loadImage() logs the exact reason for a refusal; the caller gets one general sentence.
    std::optional<Picture> picture = loadImage(path, maxSide, maxSide);
    if (!picture) {
        error =
            "not a PNG or JPEG picture of at most " + std::to_string(maxSide) + " pixels a side";
    }
    return picture;
}

std::string CodecImageFiles::writePng(const Picture& picture, const std::string& path) {
    return th::writePng(picture, path);
}

}  // namespace th
