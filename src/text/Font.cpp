// Font faces through FreeType, a parser made for untrusted files; the only file that sees it.
#include "text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unordered_map>

namespace th {

namespace {

// A glyph bigger than this many ems is no letter; it is drawn empty instead of claiming memory.
constexpr int maxGlyphEms = 8;

// Zero and negative sizes become 1 and sizes above maxSizePx become 512. glyph, kerning and
// lineMetrics share this clamp, so they agree on the size for the same request.
int clampSize(int sizePx) {
    return std::clamp(sizePx, 1, Font::maxSizePx);
}

// The size fills the upper 32 bits and the code point the lower 32, so different pairs cannot
// collide: 'A' at 32 px gives 0x2000000041. The size must not be negative, which the caller
// ensures by clamping first.
std::uint64_t cacheKey(char32_t code, int sizePx) {
    return (static_cast<std::uint64_t>(sizePx) << 32) | code;
}

// 26.6 fixed point to whole pixels, rounding outwards.
long floorPixels(FT_Pos v) {
    // Integer division would round negative values towards zero: -10 is -0.16 px and must become
    // -1, not 0, or ink left of the pen would be cut off.
    return static_cast<long>(std::floor(static_cast<double>(v) / 64.0));
}
long ceilPixels(FT_Pos v) {
    return static_cast<long>(std::ceil(static_cast<double>(v) / 64.0));
}

// Returns the reason for a failure; an empty string means that bytes holds the whole file.
std::string readFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::exists(status)) {
        // worthTelling in Fonts.cpp compares against this exact text to stay quiet about guessed
        // files, so the two must change together.
        return "no such file";
    }
    if (!fs::is_regular_file(status)) {
        return "not a regular file";
    }
    const auto size = fs::file_size(path, error);
    if (error) {
        return "cannot read its size";
    }
    // Tested before the resize below, so an oversized file is refused without claiming memory for
    // it.
    if (size > Font::maxFileBytes) {
        return "file of " + std::to_string(size) + " bytes is over the limit of " +
               std::to_string(Font::maxFileBytes);
    }
    std::ifstream in(path, std::ios::binary);
    bytes.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // A file that did not open or shrank since its size was taken gives fewer bytes. A file of
    // zero bytes passes here and is refused by Impl::open.
    if (static_cast<std::uintmax_t>(in.gcount()) != size) {
        return "could not read the whole file";
    }
    return {};
}

}  // namespace

struct Font::Impl {
    std::string path;
    std::vector<std::uint8_t> bytes;  // FreeType reads the face from here for its whole life
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // Entries are not erased, and an unordered_map keeps its elements in place when it rehashes.
    // References from Font::glyph and the pointers in PlacedGlyph rely on both.
    std::unordered_map<std::uint64_t, Glyph> cache;

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() {
        // The face goes before the library that owns it, and bytes is destroyed only after this
        // body has run. Either handle may be null when open stopped early.
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }

    // Pixels per font unit, so that ascent to descent spans sizePx as the layout expects.
    [[nodiscard]] double scale(int sizePx) const {
        // With an ascender of 1900 and a descender of -500, 24 px gives 24 / 2400 = 0.01, so an
        // advance of 1200 units becomes 12 px.
        return static_cast<double>(sizePx) / static_cast<double>(face->ascender - face->descender);
    }
    // Loads in font units, so no pixel size has to be set on the face. The result sits in the
    // face's single glyph slot, which the next load overwrites, so callers read it at once.
    [[nodiscard]] bool loadOutline(FT_UInt index) const {
        return FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0 &&
               face->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
    }
    [[nodiscard]] std::string open();
    [[nodiscard]] std::string checkLatinGlyphs() const;
    Glyph rasterize(char32_t code, int sizePx);
    void drawOutline(Glyph& glyph, int sizePx, double s);
};

// Returns an empty string on success, else the reason. Handles made before a failure are left to
// the destructor.
std::string Font::Impl::open() {
    if (bytes.empty()) {
        return "empty file";
    }
    if (FT_Init_FreeType(&library) != 0) {
        library = nullptr;
        return "the font engine did not start";
    }
    const FT_Error error =
        FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face);
    if (error != 0) {
        face = nullptr;
        return error == FT_Err_Unknown_File_Format
                   ? "not a font file"
                   : "damaged font file, FreeType error " + std::to_string(error);
    }
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        return "has no outlines to draw";
    }
    // scale divides by this difference, so a face that gets through here has a positive divisor.
    if (face->ascender - face->descender <= 0) {
        return "has no line height";
    }
    // FreeType selects a Unicode map by itself when it opens a face, so null means that it found
    // none.
    if (face->charmap == nullptr) {
        return "has no Unicode character map";
    }
    return checkLatinGlyphs();
}

// Every label the game shows is mostly ASCII, so a face whose ASCII glyphs are missing or damaged
// (a truncated file keeps its header but loses glyph data) is refused while there is a fallback.
std::string Font::Impl::checkLatinGlyphs() const {
    if (FT_Get_Char_Index(face, 'A') == 0 || FT_Get_Char_Index(face, '0') == 0) {
        return "has no Latin letters or digits";
    }
    // Covers printable ASCII after the space. A character the face simply lacks has index 0 and is
    // passed over; one that is mapped but does not load refuses the face.
    for (FT_ULong code = 0x21; code < 0x7F; ++code) {
        const FT_UInt index = FT_Get_Char_Index(face, code);
        if (index != 0 && !loadOutline(index)) {
            return "glyph data is damaged";
        }
    }
    return {};
}

// A character the face lacks has index 0, so it is drawn as the face's missing-glyph shape.
Glyph Font::Impl::rasterize(char32_t code, int sizePx) {
    Glyph glyph;
    if (!loadOutline(FT_Get_Char_Index(face, code))) {
        return glyph;  // a damaged glyph draws nothing rather than failing the label
    }
    const double s = scale(sizePx);
    const double advance = static_cast<double>(face->glyph->metrics.horiAdvance) * s;
    // Odd metrics can neither move the pen backwards nor throw it far ahead: at 32 px the advance
    // stays within 0 to 256. It is set before drawing, so a space keeps its advance without a
    // bitmap.
    glyph.advance =
        static_cast<float>(std::clamp(advance, 0.0, static_cast<double>(maxGlyphEms * sizePx)));
    drawOutline(glyph, sizePx, s);
    return glyph;
}

// The outline is in font units; it is scaled here rather than hinted, so every size keeps the
// proportions the layout measures.
void Font::Impl::drawOutline(Glyph& glyph, int sizePx, double s) {
    FT_Outline& outline = face->glyph->outline;
    // The matrix is 16.16 fixed point and must turn font units into 26.6 pixels, hence both
    // factors. A scale of 0.01 gives 41943, which takes 1000 units to 640, or 10 px.
    const auto fixed = static_cast<FT_Fixed>(std::lround(s * 64.0 * 65536.0));
    FT_Matrix toPixels{fixed, 0, 0, fixed};
    FT_Outline_Transform(&outline, &toPixels);
    FT_BBox box{};
    // The control box also encloses off-curve points, so it may be larger than the ink but not
    // smaller.
    FT_Outline_Get_CBox(&outline, &box);
    const long left = floorPixels(box.xMin);
    const long bottom = floorPixels(box.yMin);
    const long top = ceilPixels(box.yMax);
    const long width = ceilPixels(box.xMax) - left;
    const long height = top - bottom;
    const long limit = static_cast<long>(maxGlyphEms) * sizePx;
    // Stops blank outlines and oversized ones before the allocation. At 512 px the limit is 4096 a
    // side, so a bitmap takes at most 16 MB.
    if (width <= 0 || height <= 0 || width > limit || height > limit) {
        return;
    }
    // Moves the box's lower left corner to the origin, where the bitmap starts. The shift is in
    // whole pixels, so the antialiasing does not change.
    FT_Outline_Translate(&outline, -left * 64, -bottom * 64);
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width * height), 0);
    FT_Bitmap bitmap{};
    bitmap.rows = static_cast<unsigned>(height);
    bitmap.width = static_cast<unsigned>(width);
    // A positive pitch stores the top row first.
    bitmap.pitch = static_cast<int>(width);
    bitmap.buffer = coverage.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    if (FT_Outline_Get_Bitmap(library, &outline, &bitmap) != 0) {
        return;
    }
    glyph.width = static_cast<int>(width);
    glyph.height = static_cast<int>(height);
    glyph.left = static_cast<int>(left);
    // Outline y grows upwards and Glyph::top downwards, so a top edge 20 px above the baseline is
    // stored as -20.
    glyph.top = static_cast<int>(-top);
    glyph.coverage = std::move(coverage);
}

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

FontLoad Font::load(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (std::string error = readFile(path, bytes); !error.empty()) {
        return {nullptr, error};
    }
    return open(std::move(bytes), path);
}

FontLoad Font::fromBytes(std::span<const std::uint8_t> bytes, std::string path) {
    if (bytes.size() > maxFileBytes) {
        return {nullptr, "over the limit of " + std::to_string(maxFileBytes) + " bytes"};
    }
    return open(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), std::move(path));
}

FontLoad Font::open(std::vector<std::uint8_t> bytes, std::string path) {
    auto impl = std::make_unique<Impl>();
    impl->path = std::move(path);
    // FreeType keeps a pointer to these bytes, so they must be in place before open and stay
    // unchanged afterwards.
    impl->bytes = std::move(bytes);
    if (std::string error = impl->open(); !error.empty()) {
        return {nullptr, error};
    }
    // The constructor is private, so make_unique cannot call it.
    return {std::unique_ptr<Font>(new Font(std::move(impl))), {}};
}

const Glyph& Font::glyph(char32_t code, int sizePx) {
    // Clamped before the key is built, so requests for 600 and 512 px share one entry.
    const int size = clampSize(sizePx);
    const std::uint64_t key = cacheKey(code, size);
    auto found = impl_->cache.find(key);
    if (found == impl_->cache.end()) {
        // A glyph that failed to load is cached as an empty one too, so it is not tried again.
        found = impl_->cache.emplace(key, impl_->rasterize(code, size)).first;
    }
    return found->second;
}

float Font::kerning(char32_t left, char32_t right, int sizePx) const {
    FT_Face face = impl_->face;
    if (!FT_HAS_KERNING(face)) {
        return 0.0F;
    }
    FT_Vector delta{};
    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right),
                       FT_KERNING_UNSCALED, &delta) != 0) {
        return 0.0F;
    }
    const int size = clampSize(sizePx);
    // The unscaled delta is in font units and takes the same scale as the outlines. It is then
    // held to one text size either way, so a wild table entry cannot fling a letter away.
    const double pixels = static_cast<double>(delta.x) * impl_->scale(size);
    return static_cast<float>(
        std::clamp(pixels, -static_cast<double>(size), static_cast<double>(size)));
}

LineMetrics Font::lineMetrics(int sizePx) const {
    const FT_Face face = impl_->face;
    const double s = impl_->scale(clampSize(sizePx));
    // A face whose height is less than ascent to descent gets no gap. With 1900, -500 and a height
    // of 2500 the gap is 100 units, or 1 px at 24 px.
    const double gap = std::max(0, face->height - (face->ascender - face->descender));
    return {static_cast<float>(face->ascender * s), static_cast<float>(face->descender * s),
            static_cast<float>(gap * s)};
}

bool Font::covers(char32_t code) const {
    return FT_Get_Char_Index(impl_->face, code) != 0;
}

const std::string& Font::path() const {
    return impl_->path;
}

}  // namespace th
