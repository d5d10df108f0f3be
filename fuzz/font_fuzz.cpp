// Font files from outside: loading, then every glyph, kerning and measure a label would ask.
#include <array>

#include "FuzzSupport.h"
#include "platform/Log.h"
#include "text/Font.h"

namespace {
// Letters, a digit, a suit, a code point no small font has and the far end of Unicode.
constexpr std::array<char32_t, 9> kCodes = {
    U'A', U'g', U'0', U' ', U'\u00e9', U'\u2660', U'\uFFFD', U'\U0001F600', U'\U0010FFFF'};
constexpr std::array<int, 4> kSizes = {1, 13, 48, th::Font::maxSizePx + 1};

// The loader takes a path: one spot to change when it takes bytes.
std::unique_ptr<th::Font> loadFont(const std::uint8_t* data, std::size_t size) {
    static th::fuzz::ScratchFile file(".ttf");
    return th::Font::load(file.write(data, size));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    th::Log::setEnabled(false);
    const auto font = loadFont(data, size);
    if (!font) {
        return 0;
    }
    for (const int px : kSizes) {
        const th::LineMetrics metrics = font->lineMetrics(px);
        (void)metrics.lineHeight();
        char32_t previous = 0;
        for (const char32_t code : kCodes) {
            const th::Glyph& glyph = font->glyph(code, px);
            th::fuzz::check(glyph.width >= 0 && glyph.height >= 0, "glyph size not negative");
            th::fuzz::check(glyph.coverage.size() == static_cast<std::size_t>(glyph.width) *
                                                         static_cast<std::size_t>(glyph.height),
                            "coverage holds one byte per pixel");
            (void)font->kerning(previous, code, px);
            previous = code;
        }
    }
    return 0;
}
