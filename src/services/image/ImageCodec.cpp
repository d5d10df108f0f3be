// Image files: read through the decoder, PNG written through libpng.
#include "services/image/ImageCodec.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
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

// libpng reports a failure by jumping back into the encoder, which then gives nothing.
void pngFailed(png_structp png, png_const_charp /*message*/) {
    // libpng requires that an error handler does not return. The jump lands at the setjmp() in
    // writeRows(), which then answers false.
    png_longjmp(png, 1);
}

// Warnings do not stop the encoding, so they are dropped instead of going to libpng's default
// output on stderr.
void pngQuiet(png_structp /*png*/, png_const_charp /*message*/) {}

void pngAppend(png_structp png, png_bytep data, png_size_t count) {
    // The pointer is the one given to png_set_write_fn() in writeRows().
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

// With a null flush callback libpng would use its own, which takes the io pointer for a FILE; here
// it is a vector.
void pngNoFlush(png_structp /*png*/) {}

// Frees the libpng structures on every way out of writeRows(), including a half-made pair where
// `info` is still null. Copying is off because two owners would free the same structures twice.
struct PngWrite {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngWrite() = default;
    PngWrite(const PngWrite&) = delete;
    PngWrite& operator=(const PngWrite&) = delete;
    ~PngWrite() { png_destroy_write_struct(&png, info != nullptr ? &info : nullptr); }
};

// 8-bit RGBA rows with libpng's own defaults, appended to `out`; false on failure.
bool writeRows(const Picture& picture, const std::vector<png_bytep>& rows,
               std::vector<std::uint8_t>& out) {
    PngWrite write;
    write.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFailed, pngQuiet);
    write.info = write.png != nullptr ? png_create_info_struct(write.png) : nullptr;
    if (write.info == nullptr) {
        return false;
    }
    // Zero on the direct call, nonzero when pngFailed() jumps back. Create no object with a
    // destructor below this point in the function, as a long jump would skip its destruction.
    if (setjmp(png_jmpbuf(write.png)) != 0) {
        return false;
    }
    png_set_write_fn(write.png, &out, pngAppend, pngNoFlush);
    png_set_IHDR(write.png, write.info, static_cast<png_uint_32>(picture.width),
                 static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(write.png, write.info);
    // The cast is there because libpng's parameter type is not const.
    png_write_image(write.png, const_cast<png_bytepp>(rows.data()));
    png_write_end(write.png, write.info);
    return true;
}

void refuse(const std::string& path, const std::string& reason) {
    Log::warning("Image " + path + " not loaded: " + reason);
}

// The whole file, or nothing with `why` set; it logs nothing, so a worker may read.
std::optional<std::vector<std::uint8_t>> readAll(const std::string& path, std::uintmax_t limit,
                                                 std::string& why) {
    // The error_code overloads turn a file system failure into a reason in `why` instead of an
    // exception.
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        why = "no such file";
        return std::nullopt;
    }
    const auto size = fs::file_size(path, error);
    // On failure file_size() gives the largest uintmax_t, so the error is tested before the size
    // is compared with the limit.
    if (error || size == 0) {
        why = "empty or unreadable file";
        return std::nullopt;
    }
    // Tested before the buffer is allocated, so the limit also bounds the memory taken here.
    if (size > limit) {
        why = "file of " + std::to_string(size) + " bytes is over the limit of " +
              std::to_string(limit);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // A file that cannot be opened, or has shrunk since it was measured, gives fewer bytes than
    // expected and is refused.
    if (static_cast<std::uintmax_t>(in.gcount()) != size) {
        why = "could not read the whole file";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Picture& picture) {
    std::vector<std::uint8_t> bytes;
    // The row pointers below are worked out from width and height alone, so the buffer must match
    // them exactly: 10x5 needs 200 bytes. restorePixels() has to run before the size of `rgba` is
    // read.
    if (picture.empty() || !picture.restorePixels() ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) *
                                   static_cast<std::size_t>(picture.height) * 4) {
        return bytes;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(picture.height));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        // At a width of 10, row 2 starts at byte 80. The pointers go straight into the picture's
        // buffer, which must not be resized until the rows are written.
        rows[y] = picture.rgba.data() + y * static_cast<std::size_t>(picture.width) * 4U;
    }
    if (!writeRows(picture, rows, bytes)) {
        // A failure part way leaves the start of a PNG in the buffer; callers take an empty result
        // as the sign of failure.
        bytes.clear();
    }
    return bytes;
}

std::string writePng(const Picture& picture, const std::string& path) {
    // The target is checked before the encoding, so a refused name costs no work. If the encoding
    // then fails, the destructor of `file` removes the temporary.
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
    // The path serves as `what`, so it names the picture in the log and its last part becomes the
    // picture's name.
    return decodeImage(*bytes, maxWidth, maxHeight, path);
}

std::optional<Picture> decodeImage(std::span<const std::uint8_t> bytes, int maxWidth, int maxHeight,
                                   const std::string& what) {
    // loadImage() has already applied this limit to a file; bytes handed in directly meet it here
    // first.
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
    // Widened before the multiplication, so the product is not computed in int. Any size that
    // passed the side check above fits within it.
    limits.maxPixels = static_cast<std::int64_t>(widest) * tallest;
    DecodeResult result = PixelDecoder::decode(bytes, limits, what);
    // Logged whether or not a picture came out, as a decode can succeed with a warning.
    if (!result.note.empty()) {
        Log::line(result.note);
    }
    if (!result.picture) {
        refuse(what, result.error);
        return std::nullopt;
    }
    // For "maps/a.png" the name is "a.png".
    result.picture->name = fs::path(what).filename().string();
    // The move is spelled out because a member of a local object is not moved implicitly on
    // return.
    return std::move(result.picture);
}

// Bytes in the request win over its path; the file is read only when there are none. This function
// writes no log line itself: the note and the error go back in the result.
DecodeResult decodeRequest(const DecodeRequest& request) {
    DecodeResult result;
    // Declared out here because `bytes` may point into it until the decode returns.
    std::optional<std::vector<std::uint8_t>> read;
    std::span<const std::uint8_t> bytes = request.bytes;
    const std::string& what = request.bytes.empty() ? request.path : request.what;
    if (request.bytes.empty()) {
        // The smaller cap wins: a request for 10 MB keeps 10 MB, one for 100 MB is held to 32 MB.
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
