// PNG through libpng and JPEG through libjpeg, one row at a time into a RowScaler.
#include "services/image/PixelDecoder.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <vector>

#include "services/image/ImageHeader.h"
#include "services/image/RowScaler.h"

namespace th {
namespace {

// What the C decoders reach through their user pointers. Changed only through the pointer, so
// its values hold after a long jump.
struct Context {
    // Borrowed from the caller of decode(), and must stay valid until the decode ends.
    std::span<const std::uint8_t> bytes;
    // The next byte for pngRead(); it never passes bytes.size().
    std::size_t at = 0;
    std::string what;
    // Filled in before a jump or a false return; decode() puts it after "corrupt image data: ".
    std::string error;
    std::string note;
};

void noteWarning(Context& context, const char* decoder, const char* message) {
    // One line a picture: a damaged file can warn on every row.
    if (context.note.empty()) {
        context.note = std::string(decoder) + " " + context.what + ": " + message;
    }
}

// ---- PNG ----

void pngError(png_structp png, png_const_charp message) {
    auto* context = static_cast<Context*>(png_get_error_ptr(png));
    // Copied before the jump, as the message may sit in a stack frame that the jump discards.
    context->error = message;
    png_longjmp(png, 1);
}

void pngWarning(png_structp png, png_const_charp message) {
    noteWarning(*static_cast<Context*>(png_get_error_ptr(png)), "PNG", message);
}

void pngRead(png_structp png, png_bytep out, png_size_t count) {
    auto* context = static_cast<Context*>(png_get_io_ptr(png));
    // Written as a subtraction because `at` never exceeds the size, so it cannot wrap, whereas
    // adding `count` to `at` might.
    if (count > context->bytes.size() - context->at) {
        // png_error() does not return, so the copy below runs only when enough bytes are left.
        png_error(png, "the file ends before the picture does");
    }
    std::memcpy(out, context->bytes.data() + context->at, count);
    context->at += count;
}

// Frees the libpng structures on every return from readPng(), including the one after a jump and
// the one where `info` was never made.
struct PngRead {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngRead() { png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr); }
};

// Set up to hand out 8-bit RGBA rows; the number of interlace passes.
int toRgba(png_structp png, png_infop info) {
    const int type = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    // Each kind of PNG must end up with four bytes a pixel. A palette entry becomes three; the
    // fourth comes from tRNS or from the filler below.
    if (type == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
    }
    // Small grey depths are also scaled to the full range: the 1 of a 1-bit picture becomes 255.
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8) {
        png_set_expand_gray_1_2_4_to_8(png);
    }
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (transparency) {
        png_set_tRNS_to_alpha(png);
    }
    // Keeps the high byte of each 16-bit sample.
    if (depth == 16) {
        png_set_strip_16(png);
    }
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    // Alpha must come from one source: the file's own channel, tRNS, or this opaque filler. Adding
    // the filler to a picture with tRNS would ask for alpha twice.
    if ((type & PNG_COLOR_MASK_ALPHA) == 0 && !transparency) {
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    }
    // Must come before png_read_update_info(). It gives 7 for an interlaced picture and 1 for any
    // other.
    const int passes = png_set_interlace_handling(png);
    // From here on png_get_rowbytes() reports the converted rows, which readPng() relies on for
    // its check.
    png_read_update_info(png, info);
    return passes;
}

// The rows are read into `row` (one row) or `whole` (an interlaced picture), made before the
// jump point so nothing is left to destroy when libpng jumps back.
bool readPng(Context& context, std::unique_ptr<RowScaler>& scaler, std::vector<std::uint8_t>& row,
             std::vector<std::uint8_t>& whole, std::vector<png_bytep>& rows,
             const DecodeLimits& limits) {
    PngRead read;
    read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &context, pngError, pngWarning);
    if (read.png == nullptr || (read.info = png_create_info_struct(read.png)) == nullptr) {
        context.error = "no memory for the PNG decoder";
        return false;
    }
    // A libpng error in any call below comes back here, with context.error already set by
    // pngError().
    if (setjmp(png_jmpbuf(read.png)) != 0) {
        return false;
    }
    png_set_read_fn(read.png, &context, pngRead);
    png_read_info(read.png, read.info);
    const int passes = toRgba(read.png, read.info);
    const auto w = static_cast<int>(png_get_image_width(read.png, read.info));
    const auto h = static_cast<int>(png_get_image_height(read.png, read.info));
    // libpng writes a full row into a buffer sized as width times 4, so a row of any other length
    // would not match it.
    if (png_get_rowbytes(read.png, read.info) != static_cast<png_size_t>(w) * 4) {
        context.error = "the rows do not come out as RGBA";
        return false;
    }
    const RowScaler::Size out = RowScaler::fitted(w, h, limits.fitWidth, limits.fitHeight);
    scaler = std::make_unique<RowScaler>(w, h, out.width, out.height, context.what);
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    if (passes == 1) {
        // One buffer serves every row, so a picture 1000 wide needs 4000 bytes here whatever its
        // height.
        row.resize(rowBytes);
        for (int y = 0; y < h; ++y) {
            png_read_row(read.png, row.data(), nullptr);
            scaler->addRow(row.data());
        }
        return true;
    }
    // The rows of an interlaced picture are complete only after the last pass, so the whole
    // picture must be held at full size before scaling. This cap bounds that memory.
    if (static_cast<std::int64_t>(w) * h > PixelDecoder::kMaxHeldPixels) {
        context.error = "an interlaced picture of " + std::to_string(w) + "x" + std::to_string(h) +
                        " is more than can be held to decode";
        return false;
    }
    whole.resize(rowBytes * static_cast<std::size_t>(h));
    rows.resize(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        // The pointers go into `whole`, which must not be resized after this.
        rows[static_cast<std::size_t>(y)] = whole.data() + rowBytes * static_cast<std::size_t>(y);
    }
    // Runs all the passes itself; the rows can then go to the scaler from top to bottom.
    png_read_image(read.png, rows.data());
    for (int y = 0; y < h; ++y) {
        scaler->addRow(rows[static_cast<std::size_t>(y)]);
    }
    return true;
}

// ---- JPEG ----

struct JpegErrors {
    // Must stay the first member: libjpeg knows only the address of `manager`, and the callbacks
    // cast that address back to JpegErrors.
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    Context* context = nullptr;
    bool endedEarly = false;
};

// Replaces libjpeg's default handler, which ends the process. libjpeg requires that it does not
// return, hence the jump to readJpeg().
void jpegError(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    errors->context->error = message;
    std::longjmp(errors->jump, 1);
}

void jpegMessage(j_common_ptr info, int level) {
    if (level >= 0) {
        return;  // trace messages
    }
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    // At the end of its input libjpeg warns, supplies an end marker of its own and carries on. The
    // flag lets readJpeg() refuse the picture afterwards.
    if (info->err->msg_code == JWRN_JPEG_EOF) {
        errors->endedEarly = true;
    }
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    noteWarning(*errors->context, "JPEG", message);
}

struct JpegRead {
    jpeg_decompress_struct info{};
    // Set once jpeg_create_decompress() has returned; until then there is nothing to destroy.
    bool made = false;
    ~JpegRead() {
        if (made) {
            jpeg_destroy_decompress(&info);
        }
    }
};

// The largest of 1/2, 1/4 and 1/8 that still leaves at least the box to fit.
unsigned scaleDenominator(int w, int h, const DecodeLimits& limits) {
    // Without a box to fit, the picture is decoded at full size.
    if (limits.fitWidth <= 0 || limits.fitHeight <= 0) {
        return 1;
    }
    unsigned denominator = 1;
    for (const unsigned d : {2U, 4U, 8U}) {
        const RowScaler::Size target = RowScaler::fitted(w, h, limits.fitWidth, limits.fitHeight);
        // Rounded up as libjpeg does: a width of 1001 at 1/8 gives 126. For 4000x3000 and a target
        // of 600x450, 1/2 gives 2000x1500 and 1/4 gives 1000x750, both large enough, while 1/8
        // gives 500x375, so the answer is 4. The scaler does the rest of the reduction.
        if ((w + static_cast<int>(d) - 1) / static_cast<int>(d) >= target.width &&
            (h + static_cast<int>(d) - 1) / static_cast<int>(d) >= target.height) {
            denominator = d;
        }
    }
    return denominator;
}

bool readJpeg(Context& context, std::unique_ptr<RowScaler>& scaler, std::vector<std::uint8_t>& rgb,
              std::vector<std::uint8_t>& rgba, const DecodeLimits& limits) {
    JpegRead read;
    JpegErrors errors;
    errors.context = &context;
    // Set before jpeg_create_decompress(), which can itself report an error. jpeg_std_error()
    // fills in every callback, so the two replacements must follow it.
    read.info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegError;
    errors.manager.emit_message = jpegMessage;
    // Placed before the first libjpeg call that can fail, as jpegError() needs a valid place to
    // jump to.
    if (setjmp(errors.jump) != 0) {
        return false;
    }
    jpeg_create_decompress(&read.info);
    read.made = true;
    // libjpeg reads straight from these bytes and makes no copy of them.
    jpeg_mem_src(&read.info, context.bytes.data(),
                 static_cast<unsigned long>(context.bytes.size()));
    jpeg_read_header(&read.info, TRUE);
    // jpeg_read_header() sets the defaults and jpeg_start_decompress() fixes the choices, so
    // colour space and scale must be set between the two.
    read.info.out_color_space = JCS_RGB;
    read.info.scale_num = 1;
    read.info.scale_denom = scaleDenominator(static_cast<int>(read.info.image_width),
                                             static_cast<int>(read.info.image_height), limits);
    jpeg_start_decompress(&read.info);
    // The size after libjpeg's own reduction: 4000x3000 at 1/4 arrives here as 1000x750.
    const auto w = static_cast<int>(read.info.output_width);
    const auto h = static_cast<int>(read.info.output_height);
    if (read.info.output_components != 3 || w <= 0 || h <= 0) {
        context.error = "the rows do not come out as RGB";
        return false;
    }
    const RowScaler::Size out = RowScaler::fitted(w, h, limits.fitWidth, limits.fitHeight);
    scaler = std::make_unique<RowScaler>(w, h, out.width, out.height, context.what);
    rgb.resize(static_cast<std::size_t>(w) * 3);
    rgba.resize(static_cast<std::size_t>(w) * 4);
    while (read.info.output_scanline < read.info.output_height) {
        JSAMPROW line = rgb.data();
        // libjpeg advances output_scanline with each row read; a call that gives no row would keep
        // this loop going forever.
        if (jpeg_read_scanlines(&read.info, &line, 1) != 1) {
            context.error = "a row could not be read";
            return false;
        }
        // JPEG has no alpha, so each pixel is made opaque: pixel 2 goes from bytes 6 to 8 of `rgb`
        // to bytes 8 to 10 of `rgba`, and byte 11 becomes 255.
        for (int x = 0; x < w; ++x) {
            std::memcpy(&rgba[static_cast<std::size_t>(x) * 4],
                        &rgb[static_cast<std::size_t>(x) * 3], 3);
            rgba[static_cast<std::size_t>(x) * 4 + 3] = 0xFF;
        }
        scaler->addRow(rgba.data());
    }
    jpeg_finish_decompress(&read.info);
    // Tested after the finish call, which reads on to the end marker and can still raise the
    // warning.
    if (errors.endedEarly) {
        context.error = "the picture ends before its end marker";
        return false;
    }
    return true;
}

}  // namespace

DecodeResult PixelDecoder::decode(std::span<const std::uint8_t> bytes, const DecodeLimits& limits,
                                  const std::string& what) {
    DecodeResult result;
    const auto header = ImageHeader::read(bytes);
    if (!header) {
        result.error = "not a PNG or JPEG image";
        return result;
    }
    // No caller may ask for more than a picture can hold, whatever limits it passes.
    const int side = std::min(limits.maxSide, Picture::maxSide);
    if (header->width > side || header->height > side) {
        result.error = std::to_string(header->width) + "x" + std::to_string(header->height) +
                       " is larger than " + std::to_string(side) + "x" + std::to_string(side);
        return result;
    }
    // Widened first, so that the product is not computed in int.
    const std::int64_t pixels = static_cast<std::int64_t>(header->width) * header->height;
    if (pixels > limits.maxPixels) {
        result.error = std::to_string(header->width) + "x" + std::to_string(header->height) +
                       " is more than " + std::to_string(limits.maxPixels) + " pixels";
        return result;
    }
    // Comes after the size checks because it may walk through all the data, while they need just
    // the header.
    if (!ImageHeader::isWhole(bytes)) {
        result.error = "corrupt image data: the picture ends before its end marker";
        return result;
    }
    Context context;
    context.bytes = bytes;
    context.what = what;
    std::unique_ptr<RowScaler> scaler;
    // For a PNG, `first` holds one row and `second` a whole interlaced picture; for a JPEG they
    // hold the RGB and the RGBA row. They live here, outside the readers, so a long jump within a
    // reader does not skip their destruction.
    std::vector<std::uint8_t> first;
    std::vector<std::uint8_t> second;
    std::vector<png_bytep> rows;
    const bool read = header->format == ImageHeader::Format::Png
                          ? readPng(context, scaler, first, second, rows, limits)
                          : readJpeg(context, scaler, first, second, limits);
    // Taken before the failure check, so a warning reaches the caller even when the decode fails.
    result.note = std::move(context.note);
    if (!read || scaler == nullptr) {
        result.error = "corrupt image data: " + context.error;
        return result;
    }
    result.picture = scaler->take();
    // An empty picture is turned into an error, so a result that has a picture also has pixels.
    if (result.picture->empty()) {
        result.picture.reset();
        result.error = "decoded pixels do not fit a picture";
    }
    return result;
}

}  // namespace th
