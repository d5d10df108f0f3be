// Font faces drawn by the browser's canvas: each glyph is lettered once per size and kept.
#include "text/Font.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <unordered_map>

// The page loads the shipped faces before the game starts (index.html), so the canvas letters
// with exactly the font the desktop uses. Sizes are scaled so that ascent to descent spans the
// pixel size, as the layout expects.
// clang-format off
EM_JS(void, th_font_measure, (int code, double sizePx, int bold, int* out), {
    const face = Module.thFace(bold);
    const ctx = face.context;
    const font = (bold ? "bold " : "") + (sizePx * face.emPerLine) + "px " + face.family;
    if (face.font !== font) {
        ctx.font = font;
        face.font = font;
    }
    const m = ctx.measureText(String.fromCodePoint(code));
    const left = Math.floor(-m.actualBoundingBoxLeft);
    const right = Math.ceil(m.actualBoundingBoxRight);
    const top = Math.ceil(m.actualBoundingBoxAscent);
    const bottom = Math.ceil(m.actualBoundingBoxDescent);
    const blank = right <= left || top + bottom <= 0;
    HEAP32[(out >> 2) + 0] = blank ? 0 : right - left;
    HEAP32[(out >> 2) + 1] = blank ? 0 : top + bottom;
    HEAP32[(out >> 2) + 2] = left;
    HEAP32[(out >> 2) + 3] = -top;
    HEAP32[(out >> 2) + 4] = Math.round(m.width * 1024);
});

EM_JS(void, th_font_draw, (int code, double sizePx, int bold, int left, int top, int width,
                           int height, unsigned char* out), {
    const face = Module.thFace(bold);
    const canvas = face.canvas;
    const ctx = face.context;
    if (canvas.width < width || canvas.height < height) {
        // A resized canvas forgets its font.
        canvas.width = Math.max(canvas.width, width);
        canvas.height = Math.max(canvas.height, height);
        face.font = null;
    }
    ctx.clearRect(0, 0, width, height);
    const font = (bold ? "bold " : "") + (sizePx * face.emPerLine) + "px " + face.family;
    if (face.font !== font) {
        ctx.font = font;
        face.font = font;
    }
    ctx.fillStyle = "#fff";
    ctx.fillText(String.fromCodePoint(code), -left, -top);
    const pixels = ctx.getImageData(0, 0, width, height).data;
    for (let i = 0, n = width * height; i < n; ++i) {
        HEAPU8[out + i] = pixels[i * 4 + 3];
    }
});

EM_JS(void, th_font_line, (double sizePx, int bold, float* out), {
    const face = Module.thFace(bold);
    HEAPF32[(out >> 2) + 0] = sizePx * face.ascentShare;
    HEAPF32[(out >> 2) + 1] = -sizePx * (1 - face.ascentShare);
});
// clang-format on

namespace th {

namespace {

// A glyph bigger than this many ems is no letter; it is drawn empty instead of claiming memory.
constexpr int maxGlyphEms = 8;

std::uint64_t cacheKey(char32_t code, int sizePx) {
    return (static_cast<std::uint64_t>(sizePx) << 32) | code;
}

}  // namespace

struct Font::Impl {
    std::string path;
    bool bold = false;
    std::unordered_map<std::uint64_t, Glyph> cache;

    Glyph letter(char32_t code, int sizePx) const {
        std::array<int, 5> box{};
        const double size = sizePx;
        th_font_measure(static_cast<int>(code), size, bold ? 1 : 0, box.data());
        Glyph glyph;
        glyph.advance = std::clamp(static_cast<float>(box[4]) / 1024.0F, 0.0F,
                                   static_cast<float>(maxGlyphEms * sizePx));
        const int limit = maxGlyphEms * sizePx;
        if (box[0] <= 0 || box[1] <= 0 || box[0] > limit || box[1] > limit) {
            return glyph;
        }
        glyph.width = box[0];
        glyph.height = box[1];
        glyph.left = box[2];
        glyph.top = box[3];
        glyph.coverage.resize(static_cast<std::size_t>(glyph.width) *
                              static_cast<std::size_t>(glyph.height));
        th_font_draw(static_cast<int>(code), size, bold ? 1 : 0, glyph.left, glyph.top, glyph.width,
                     glyph.height, glyph.coverage.data());
        return glyph;
    }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

// In the browser a "path" names the face: the bold one when it says so.
FontLoad Font::load(const std::string& path) {
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    impl->bold = path.find("Bold") != std::string::npos;
    return FontLoad{std::unique_ptr<Font>(new Font(std::move(impl))), {}};
}

FontLoad Font::fromBytes(std::span<const std::uint8_t> /*bytes*/, std::string path) {
    return FontLoad{nullptr, "the browser letters with its loaded faces only (" + path + ")"};
}

const Glyph& Font::glyph(char32_t code, int sizePx) {
    const int size = std::clamp(sizePx, 1, maxSizePx);
    const std::uint64_t key = cacheKey(code, size);
    auto found = impl_->cache.find(key);
    if (found == impl_->cache.end()) {
        found = impl_->cache.emplace(key, impl_->letter(code, size)).first;
    }
    return found->second;
}

float Font::kerning(char32_t /*left*/, char32_t /*right*/, int /*sizePx*/) const {
    return 0.0F;  // glyphs are lettered one at a time; the face's pairs are not reachable
}

LineMetrics Font::lineMetrics(int sizePx) const {
    std::array<float, 2> line{};
    th_font_line(std::clamp(sizePx, 1, maxSizePx), impl_->bold ? 1 : 0, line.data());
    return {line[0], line[1], 0.0F};
}

bool Font::covers(char32_t /*code*/) const {
    return true;  // the browser falls back to a face of its own for anything the font lacks
}

const std::string& Font::path() const {
    return impl_->path;
}

}  // namespace th
