// TrueType faces through stb_truetype; the only file that sees stb.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "text/Font.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unordered_map>

#include "platform/Log.h"

namespace th {

namespace {

// Real fonts are a few MB; anything far bigger is not worth reading into memory.
constexpr std::uintmax_t maxFontBytes = 64U * 1024U * 1024U;

// Reads a TrueType file into memory and turns characters into coverage bitmaps with stb_truetype.
// load fills the buffer and then sets up the font info, which points into that buffer, so Impl
// keeps both together and the bytes must not change afterwards. glyph rasterizes on a cache miss
// only, while kerning and line metrics are worked out on each call. Sizes go through one clamp, so
// glyphs, kerning and line heights agree in scale.
int clampSize(int sizePx) {
    return std::clamp(sizePx, 1, Font::maxSizePx);
}

std::uint64_t cacheKey(char32_t code, int sizePx) {
    // The size fills the upper 32 bits and the character the lower 32, so no two pairs share a
    // key.
    return (static_cast<std::uint64_t>(sizePx) << 32) | code;
}

bool readFile(const std::string& path, std::vector<unsigned char>& bytes) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size == 0 || size > maxFontBytes) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    bytes.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // A short read counts as failure; a file that did not open gives a count of 0 and fails here
    // too.
    return static_cast<std::uintmax_t>(in.gcount()) == size;
}

}  // namespace

struct Font::Impl {
    std::string path;
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    std::unordered_map<std::uint64_t, Glyph> cache;

    [[nodiscard]] float scale(int sizePx) const {
        // Fits ascent minus descent to sizePx, so the size is the face's height and not its em.
        return stbtt_ScaleForPixelHeight(&info, static_cast<float>(sizePx));
    }
    Glyph rasterize(char32_t code, int sizePx);
};

Glyph Font::Impl::rasterize(char32_t code, int sizePx) {
    Glyph glyph;
    // A character the face lacks gives index 0, the missing-glyph shape, and is drawn as that.
    const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(code));
    const float s = scale(sizePx);
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
    glyph.advance = static_cast<float>(advance) * s;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, index, s, s, &x0, &y0, &x1, &y1);
    glyph.width = std::max(0, x1 - x0);
    glyph.height = std::max(0, y1 - y0);
    glyph.left = x0;
    glyph.top = y0;
    // A space has an empty box: it keeps its advance and gets no bitmap.
    if (glyph.width > 0 && glyph.height > 0) {
        glyph.coverage.assign(static_cast<std::size_t>(glyph.width * glyph.height), 0);
        stbtt_MakeGlyphBitmap(&info, glyph.coverage.data(), glyph.width, glyph.height, glyph.width,
                              s, s, index);
    }
    return glyph;
}

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
Font::~Font() = default;

std::unique_ptr<Font> Font::load(const std::string& path) {
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    if (!readFile(path, impl->bytes)) {
        Log::line("Font file missing or unreadable: " + path);
        return nullptr;
    }
    // Index 0 takes the first face of a collection; a negative offset means the data is no font.
    const int offset = stbtt_GetFontOffsetForIndex(impl->bytes.data(), 0);
    if (offset < 0 || stbtt_InitFont(&impl->info, impl->bytes.data(), offset) == 0) {
        Log::warning("Not a usable TrueType font: " + path);
        return nullptr;
    }
    return std::unique_ptr<Font>(new Font(std::move(impl)));
}

const Glyph& Font::glyph(char32_t code, int sizePx) {
    // Clamped before the key is made, so sizes 600 and 512 share one cache entry.
    const int size = clampSize(sizePx);
    const std::uint64_t key = cacheKey(code, size);
    auto found = impl_->cache.find(key);
    if (found == impl_->cache.end()) {
        // unordered_map does not move its elements when it grows, which keeps references handed
        // out earlier valid.
        found = impl_->cache.emplace(key, impl_->rasterize(code, size)).first;
    }
    return found->second;
}

float Font::kerning(char32_t left, char32_t right, int sizePx) const {
    const int kern = stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(left),
                                                   static_cast<int>(right));
    return static_cast<float>(kern) * impl_->scale(clampSize(sizePx));
}

LineMetrics Font::lineMetrics(int sizePx) const {
    int ascent = 0;
    int descent = 0;
    int gap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
    const float s = impl_->scale(clampSize(sizePx));
    return {static_cast<float>(ascent) * s, static_cast<float>(descent) * s,
            static_cast<float>(gap) * s};
}

const std::string& Font::path() const {
    return impl_->path;
}

}  // namespace th
