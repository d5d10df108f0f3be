// Line breaking and glyph placement for labels.
#include "text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "text/Font.h"
#include "text/Markup.h"

namespace th {

namespace {

// Places a label's glyphs in two passes. breakLines walks the styled characters, moves a pen along
// x and records where each line starts in glyphs_; place then measures the lines, fixes the
// picture size and adds alignment and baselines. The order matters, because alignment needs
// finished line widths. The placed glyphs are pointers obtained from the font, so the layout is
// usable only while that font lives.
constexpr std::size_t noWord = static_cast<std::size_t>(-1);

// Ink may reach past the advance: with x 10, advance 8, left 1 and width 9 the right edge is 20,
// not 18.
float inkRight(const PlacedGlyph& placed) {
    const Glyph& g = *placed.glyph;
    return placed.x + std::max(g.advance, static_cast<float>(g.left + g.width));
}

}  // namespace

TextLayout::TextLayout(Font& font, std::string_view text, const LabelStyle& style) {
    breakLines(font, text, style);
    place(font, style);
}

float TextLayout::nextTabStop(float x, const LabelStyle& style) const {
    for (int stop : style.tabStops) {
        // The half pixel skips a stop the pen already stands on: with stops 0, 120 and 240, a tab
        // at x = 0 goes to 120.
        if (static_cast<float>(stop) > x + 0.5F) {
            return static_cast<float>(stop);
        }
    }
    const float spacing = static_cast<float>(
        style.tabSpacing > 0 ? style.tabSpacing : 4 * std::clamp(style.sizePx, 1, Font::maxSizePx));
    const float base = style.tabStops.empty() ? 0.0F : static_cast<float>(style.tabStops.back());
    // Regular stops count from the last listed one: base 240, spacing 50 and x 300 give floor(1.2)
    // + 1 = 2, so 340.
    return base + (std::floor((x - base) / spacing) + 1.0F) * spacing;
}

void TextLayout::breakLines(Font& font, std::string_view text, const LabelStyle& style) {
    const int size = std::clamp(style.sizePx, 1, Font::maxSizePx);
    const auto wrap = static_cast<float>(std::max(0, style.wrapWidth));
    // Even empty text has one line, which keeps lines_.back() valid and gives the label a line's
    // height.
    lines_.push_back({});
    float x = 0.0F;
    char32_t previous = 0;
    std::size_t wordStart = noWord;
    float wordX = 0.0F;
    // Leaves x to the caller, since a wrapped word keeps the width already used while a hard break
    // starts at zero.
    auto newLine = [&](std::size_t first) {
        lines_.push_back({first, 0.0F});
        previous = 0;
    };
    for (const StyledChar& sc : Markup::parse(text, style.colour)) {
        if (sc.code == '\r') {
            continue;
        }
        if (sc.code == '\n' || sc.code == '\t') {
            if (sc.code == '\n') {
                newLine(glyphs_.size());
                x = 0.0F;
            } else {
                x = nextTabStop(x, style);
                previous = 0;
            }
            wordStart = noWord;
            continue;
        }
        const Glyph& g = font.glyph(sc.code, size);
        if (previous != 0) {
            x += font.kerning(previous, sc.code, size);
        }
        previous = sc.code;
        // A space moves the pen but places no glyph, so it triggers no wrap itself and adds
        // nothing to the line's width when it trails.
        if (sc.code == ' ') {
            x += g.advance;
            wordStart = noWord;
            continue;
        }
        if (wordStart == noWord) {
            wordStart = glyphs_.size();
            wordX = x;
        }
        const float right = x + std::max(g.advance, static_cast<float>(g.left + g.width));
        if (wrap > 0.0F && right > wrap) {
            // Glyphs stand before this word on its line, so the word can move down. With wrap 100,
            // a word begun at 80 and a 10 pixel glyph at x = 95, right is 105; the placed part
            // shifts left by 80 and x becomes 15.
            if (wordStart > lines_.back().first) {
                // The word goes down whole, with the part already placed.
                for (std::size_t k = wordStart; k < glyphs_.size(); ++k) {
                    glyphs_[k].x -= wordX;
                }
                x -= wordX;
                newLine(wordStart);
                // newLine cleared this, but the current glyph moves down with its word, so the
                // next one must still kern against it.
                previous = sc.code;
                wordX = 0.0F;
            } else if (glyphs_.size() > wordStart) {
                // A word wider than the line is cut where it overflows.
                newLine(glyphs_.size());
                x = 0.0F;
                wordStart = glyphs_.size();
                wordX = 0.0F;
            }
        }
        // A single glyph wider than the wrap width matches neither branch when it starts its line,
        // and is placed there anyway.
        glyphs_.push_back({&g, x, 0, sc.colour});
        x += g.advance;
    }
}

void TextLayout::place(Font& font, const LabelStyle& style) {
    const LineMetrics metrics = font.lineMetrics(std::clamp(style.sizePx, 1, Font::maxSizePx));
    const int lineHeight =
        std::max(1, static_cast<int>(std::lround(metrics.lineHeight() * style.lineSpacing)));
    const int ascent = static_cast<int>(std::lround(metrics.ascent));
    float widest = 0.0F;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // A line ends where the next one begins; equal bounds mean an empty line, whose width
        // stays 0.
        const std::size_t end = i + 1 < lines_.size() ? lines_[i + 1].first : glyphs_.size();
        for (std::size_t k = lines_[i].first; k < end; ++k) {
            lines_[i].width = std::max(lines_[i].width, inkRight(glyphs_[k]));
        }
        widest = std::max(widest, lines_[i].width);
    }
    const int contentHeight = static_cast<int>(lines_.size()) * lineHeight;
    size_.lines = static_cast<int>(lines_.size());
    size_.width = style.boxWidth > 0 ? style.boxWidth : static_cast<int>(std::ceil(widest));
    size_.height = style.boxHeight > 0 ? style.boxHeight : contentHeight;
    // A block taller than its box gets a negative top and overflows on both sides: box 20 and
    // content 30 give -5.
    const int top =
        style.centreVertically && style.boxHeight > 0 ? (style.boxHeight - contentHeight) / 2 : 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // Negative when a line is wider than a fixed boxWidth; centred and right-aligned text then
        // starts left of the picture.
        const float room = static_cast<float>(size_.width) - lines_[i].width;
        const float shift = style.align == HAlign::Left     ? 0.0F
                            : style.align == HAlign::Centre ? std::floor(room / 2.0F)
                                                            : room;
        const int baseline = top + ascent + static_cast<int>(i) * lineHeight;
        const std::size_t end = i + 1 < lines_.size() ? lines_[i + 1].first : glyphs_.size();
        for (std::size_t k = lines_[i].first; k < end; ++k) {
            glyphs_[k].x += shift;
            glyphs_[k].baseline = baseline;
        }
    }
}

}  // namespace th
