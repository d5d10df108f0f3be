// Image files through SDL2_image.
#include "services/image/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/Log.h"
#include "platform/QuotedText.h"
#include "services/image/ImageHeader.h"
#include "services/image/OutputFile.h"
#include "services/image/PixelDecoder.h"

namespace th {

namespace {

namespace fs = std::filesystem;

// An SDL stream that appends what is written to `bytes`, so a PNG is encoded in memory and
// reaches the disk through OutputFile.
SDL_RWops* memorySink(std::vector<std::uint8_t>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) {
        return nullptr;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* self) {
        return static_cast<Sint64>(
            static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        // Only "where am I" is answered: the encoder writes straight through.
        const auto end = static_cast<Sint64>(
            static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
        return (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) ? end : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* out = static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* from = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), from, from + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

void refuse(const std::string& path, const std::string& reason) {
    Log::warning("Image " + path + " not loaded: " + reason);
}

// The whole file, or nothing with `why` set; it logs nothing, so a worker may read.
std::optional<std::vector<std::uint8_t>> readAll(const std::string& path, std::uintmax_t limit,
                                                 std::string& why) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        why = "no such file";
        return std::nullopt;
    }
    const auto size = fs::file_size(path, error);
    if (error || size == 0) {
        why = "empty or unreadable file";
        return std::nullopt;
    }
    if (size > limit) {
        why = "file of " + std::to_string(size) + " bytes is over the limit of " +
              std::to_string(limit);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (static_cast<std::uintmax_t>(in.gcount()) != size) {
        why = "could not read the whole file";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Picture& picture) {
    std::vector<std::uint8_t> bytes;
    if (picture.empty() || !picture.restorePixels() ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) *
                                   static_cast<std::size_t>(picture.height) * 4) {
        return bytes;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(picture.rgba.data()), picture.width, picture.height, 32,
        picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* sink = surface != nullptr ? memorySink(bytes) : nullptr;
    const bool written = sink != nullptr && IMG_SavePNG_RW(surface, sink, 1) == 0;
    SDL_FreeSurface(surface);
    if (!written) {
        bytes.clear();
    }
    return bytes;
}

std::string writePng(const Picture& picture, const std::string& path) {
    OutputFile file(path);
    if (!file.error().empty()) {
        return file.error();
    }
    const std::vector<std::uint8_t> bytes = encodePng(picture);
    if (bytes.empty()) {
        return "cannot write " + quotedForMessage(path) + ": the picture could not be encoded";
    }
    return file.write(bytes);
}

bool savePng(const Picture& picture, const std::string& path) {
    const std::string error = writePng(picture, path);
    if (!error.empty()) {
        Log::warning("PNG not written: " + error);
    }
    return error.empty();
}

std::optional<Picture> loadImage(const std::string& path, int maxWidth, int maxHeight) {
    std::string why;
    const auto bytes = readAll(path, maxImageFileBytes, why);
    if (!bytes) {
        refuse(path, why);
        return std::nullopt;
    }
    return decodeImage(*bytes, maxWidth, maxHeight, path);
}

std::optional<Picture> decodeImage(std::span<const std::uint8_t> bytes, int maxWidth, int maxHeight,
                                   const std::string& what) {
    if (bytes.size() > maxImageFileBytes) {
        refuse(what, std::to_string(bytes.size()) + " bytes is over the limit of " +
                         std::to_string(maxImageFileBytes));
        return std::nullopt;
    }
    const auto header = ImageHeader::read(bytes);
    if (!header) {
        refuse(what, "not a PNG or JPEG image");
        return std::nullopt;
    }
    // No caller may ask for more than a picture can hold, whatever limits it passes.
    const int widest = std::min(maxWidth, Picture::maxSide);
    const int tallest = std::min(maxHeight, Picture::maxSide);
    if (header->width > widest || header->height > tallest) {
        refuse(what, std::to_string(header->width) + "x" + std::to_string(header->height) +
                         " is larger than " + std::to_string(widest) + "x" +
                         std::to_string(tallest));
        return std::nullopt;
    }
    DecodeLimits limits;
    limits.maxPixels = static_cast<std::int64_t>(widest) * tallest;
    DecodeResult result = PixelDecoder::decode(bytes, limits, what);
    if (!result.note.empty()) {
        Log::line(result.note);
    }
    if (!result.picture) {
        refuse(what, result.error);
        return std::nullopt;
    }
    result.picture->name = fs::path(what).filename().string();
    return std::move(result.picture);
}

DecodeResult decodeRequest(const DecodeRequest& request) {
    DecodeResult result;
    std::optional<std::vector<std::uint8_t>> read;
    std::span<const std::uint8_t> bytes = request.bytes;
    const std::string& what = request.bytes.empty() ? request.path : request.what;
    if (request.bytes.empty()) {
        read =
            readAll(request.path, std::min(request.maxFileBytes, maxImageFileBytes), result.error);
        if (!read) {
            return result;
        }
        bytes = *read;
    } else if (bytes.size() > std::min(request.maxFileBytes, maxImageFileBytes)) {
        result.error = std::to_string(bytes.size()) + " bytes is over the limit";
        return result;
    }
    return PixelDecoder::decode(bytes, request.limits, what);
}

}  // namespace th
