// Font files from outside: opening, then every glyph, kerning and measure a label would ask.
#include <array>
#include <span>

#include "FuzzSupport.h"
#include "platform/Log.h"
#include "text/Font.h"

namespace {
// Letters, a digit, a suit, a code point no small font has and the far end of Unicode.
constexpr std::array<char32_t, 9> kCodes = {
    U'A', U'g', U'0', U' ', U'\u00e9', U'\u2660', U'\uFFFD', U'\U0001F600', U'\U0010FFFF'};
constexpr std::array<int, 4> kSizes = {1, 13, 48, th::Font::maxSizePx + 1};

void checkGlyph(const th::Glyph& glyph) {
    th::fuzz::check(glyph.width >= 0 && glyph.height >= 0, "glyph size not negative");
    th::fuzz::check(glyph.coverage.size() == static_cast<std::size_t>(glyph.width) *
                                                 static_cast<std::size_t>(glyph.height),
                    "coverage holds one byte per pixel");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    th::Log::setEnabled(false);
    th::FontLoad load = th::Font::fromBytes(std::span<const std::uint8_t>(data, size), "fuzz");
    th::fuzz::check(load.font == nullptr ? !load.error.empty() : load.error.empty(),
                    "a face or a reason, never both");
    if (!load.font) {
        return 0;
    }
    th::Font& font = *load.font;
    for (const int px : kSizes) {
        const th::LineMetrics metrics = font.lineMetrics(px);
        (void)metrics.lineHeight();
        char32_t previous = 0;
        for (const char32_t code : kCodes) {
            (void)font.covers(code);
            checkGlyph(font.glyph(code, px));
            (void)font.kerning(previous, code, px);
            previous = code;
        }
    }
    return 0;
}
