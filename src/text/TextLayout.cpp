// Line breaking and glyph placement for labels, within the bounds of one label.
#include "text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "text/Font.h"
#include "text/Markup.h"

namespace th {

namespace {

// Turns marked-up text into placed glyphs in two passes. breakLines walks the coloured characters
// with a pen x, stores left-aligned glyphs and notes the index where each line starts; place then
// measures the lines, fixes the picture size and adds alignment and baselines. A line ends where
// the next one starts, so moving a word down takes only a new start index and shifted x values.
// Spaces and tabs move the pen without storing a glyph. When a bound is reached, the text ends in
// an ellipsis and cut_ is set.
constexpr std::size_t noWord = static_cast<std::size_t>(-1);

// Takes the larger of the advance and the bitmap's right edge, so an overhanging letter is not
// clipped: advance 10, left 2 and width 11 give x + 13.
float inkRight(const PlacedGlyph& placed) {
    const Glyph& g = *placed.glyph;
    return placed.x + std::max(g.advance, static_cast<float>(g.left + g.width));
}

int clampedSize(const LabelStyle& style) {
    return std::clamp(style.sizePx, 1, Font::maxSizePx);
}

// The text up to maxBytes, ending on a whole UTF-8 character.
std::string_view bounded(std::string_view text) {
    if (text.size() <= TextLayout::maxBytes) {
        return text;
    }
    std::size_t end = TextLayout::maxBytes;
    // text[end] is the first byte left out. If it continues a character, the cut moves back to
    // that character's lead byte: a three-byte one starting at 16383 is dropped whole.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) {
        --end;
    }
    return text.substr(0, end);
}

}  // namespace

TextLayout::TextLayout(Font& font, std::string_view text, const LabelStyle& style) {
    breakLines(font, text, style);
    place(font, style);
}

float TextLayout::nextTabStop(float x, const LabelStyle& style) const {
    for (int stop : style.tabStops) {
        // The half pixel keeps a pen that is practically on a stop from using it again: at 99.6 a
        // stop at 100 is passed over.
        if (static_cast<float>(stop) > x + 0.5F) {
            return static_cast<float>(stop);
        }
    }
    const float spacing =
        static_cast<float>(style.tabSpacing > 0 ? style.tabSpacing : 4 * clampedSize(style));
    const float base = style.tabStops.empty() ? 0.0F : static_cast<float>(style.tabStops.back());
    // Goes to the next multiple strictly beyond the pen. With no stops and 32 px text the spacing
    // is 128, so both 128 and 130 lead to 256.
    return base + (std::floor((x - base) / spacing) + 1.0F) * spacing;
}

int TextLayout::lineHeight(Font& font, const LabelStyle& style) const {
    const double height = static_cast<double>(font.lineMetrics(clampedSize(style)).lineHeight()) *
                          static_cast<double>(style.lineSpacing);
    // At least 1, because breakLines divides by this height.
    return static_cast<int>(std::clamp(std::round(height), 1.0, static_cast<double>(maxSide)));
}

// Ends the last line with "…" where the text stops, dropping the glyphs it would run over.
void TextLayout::endWithEllipsis(Font& font, int size, float x, float limit, Colour colour) {
    cut_ = true;
    const std::u32string mark = font.covers(U'\u2026') ? U"\u2026" : U"...";
    float markWidth = 0.0F;
    for (char32_t c : mark) {
        markWidth += font.glyph(c, size).advance;
    }
    const std::size_t first = lines_.back().first;
    // Only the last line gives up glyphs. The mark takes the place and colour of the leftmost
    // glyph dropped, and is placed even if it is wider than the limit itself.
    while (glyphs_.size() > first && x + markWidth > limit) {
        x = glyphs_.back().x;
        colour = glyphs_.back().colour;
        glyphs_.pop_back();
    }
    for (char32_t c : mark) {
        const Glyph& g = font.glyph(c, size);
        glyphs_.push_back({&g, x, 0, colour});
        x += g.advance;
    }
}

void TextLayout::breakLines(Font& font, std::string_view text, const LabelStyle& style) {
    const int size = clampedSize(style);
    const auto wrap = static_cast<float>(std::clamp(style.wrapWidth, 0, maxSide));
    const float limit = wrap > 0.0F ? wrap : static_cast<float>(maxSide);
    // Keeps the lines' total height within maxSide: a line height of 300 allows 27 lines, while 32
    // would allow 256 and is held to 40.
    const auto lineLimit =
        static_cast<std::size_t>(std::clamp(maxSide / lineHeight(font, style), 1, maxLines));
    const std::string_view kept = bounded(text);
    // There is a line from the start, so lines_.back() is valid and empty text still counts as one
    // line.
    lines_.push_back({});
    float x = 0.0F;
    char32_t previous = 0;
    std::size_t wordStart = noWord;
    float wordX = 0.0F;
    // A new line, unless the label already has all it may; then the text stops here.
    auto newLine = [&](std::size_t first, Colour colour) {
        // On false the ellipsis is already placed, so the caller must return at once. On true the
        // caller sets x, since a wrapped word brings its placed part along.
        if (lines_.size() >= lineLimit) {
            endWithEllipsis(font, size, x, limit, colour);
            return false;
        }
        lines_.push_back({first, 0.0F});
        previous = 0;
        return true;
    };
    for (const StyledChar& sc : Markup::parse(kept, style.colour)) {
        // Makes a CR LF pair count as a single break.
        if (sc.code == '\r') {
            continue;
        }
        if (sc.code == '\n' || sc.code == '\t') {
            if (sc.code == '\n') {
                if (!newLine(glyphs_.size(), sc.colour)) {
                    return;
                }
                x = 0.0F;
            } else {
                x = nextTabStop(x, style);
                previous = 0;
            }
            wordStart = noWord;
            continue;
        }
        if (glyphs_.size() >= maxGlyphs) {
            endWithEllipsis(font, size, x, limit, sc.colour);
            return;
        }
        const Glyph& g = font.glyph(sc.code, size);
        if (previous != 0) {
            x += font.kerning(previous, sc.code, size);
        }
        previous = sc.code;
        if (sc.code == ' ') {
            // A space may carry the pen past the limit; only the next visible glyph is tested, and
            // when its word wraps the space's width is left behind.
            x += g.advance;
            wordStart = noWord;
            continue;
        }
        if (wordStart == noWord) {
            wordStart = glyphs_.size();
            wordX = x;
        }
        const float right = x + std::max(g.advance, static_cast<float>(g.left + g.width));
        if (right > limit) {
            if (wrap <= 0.0F) {
                endWithEllipsis(font, size, x, limit, sc.colour);
                return;
            }
            // With a limit of 100, a word begun at 80 with two glyphs of 10 overflows at its
            // third. The two move to 0 and 10, and the pen goes on at 20.
            if (wordStart > lines_.back().first) {
                // The word goes down whole, with the part already placed.
                if (!newLine(wordStart, sc.colour)) {
                    return;
                }
                for (std::size_t k = wordStart; k < glyphs_.size(); ++k) {
                    glyphs_[k].x -= wordX;
                }
                x -= wordX;
                // newLine cleared this, but the word continues, so its next letter still needs a
                // kerning partner.
                previous = sc.code;
                // When the word starts the line and has no glyph yet, neither branch runs and the
                // glyph is placed past the limit, so wrapping leaves no empty line behind.
                wordX = 0.0F;
            } else if (glyphs_.size() > wordStart) {
                // A word wider than the line is cut where it overflows.
                if (!newLine(glyphs_.size(), sc.colour)) {
                    return;
                }
                x = 0.0F;
                wordStart = glyphs_.size();
                wordX = 0.0F;
            }
        }
        // The baseline stays 0 until place fills it in.
        glyphs_.push_back({&g, x, 0, sc.colour});
        x += g.advance;
    }
    // Reached only when the loop ran to its end, so text already cut does not get a second
    // ellipsis.
    if (kept.size() < text.size()) {
        endWithEllipsis(font, size, x, limit, style.colour);
    }
}

void TextLayout::place(Font& font, const LabelStyle& style) {
    const int height = lineHeight(font, style);
    const int ascent = static_cast<int>(std::lround(font.lineMetrics(clampedSize(style)).ascent));
    float widest = 0.0F;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::size_t end = i + 1 < lines_.size() ? lines_[i + 1].first : glyphs_.size();
        for (std::size_t k = lines_[i].first; k < end; ++k) {
            // Spaces have no glyph, so those at the end of a line do not count towards its width
            // or alignment.
            lines_[i].width = std::max(lines_[i].width, inkRight(glyphs_[k]));
        }
        widest = std::max(widest, lines_[i].width);
    }
    const int contentHeight = static_cast<int>(lines_.size()) * height;
    size_.lines = static_cast<int>(lines_.size());
    size_.width = std::min(
        maxSide, style.boxWidth > 0 ? style.boxWidth : static_cast<int>(std::ceil(widest)));
    size_.height = std::min(maxSide, style.boxHeight > 0 ? style.boxHeight : contentHeight);
    // Text taller than the box gives a negative top and sticks out evenly: a box of 100 with 140
    // of content starts at -20.
    const int top =
        style.centreVertically && style.boxHeight > 0 ? (size_.height - contentHeight) / 2 : 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // Negative when a fixed box is narrower than the line; centred text then overhangs both
        // sides and right-aligned text the left.
        const float room = static_cast<float>(size_.width) - lines_[i].width;
        const float shift = style.align == HAlign::Left     ? 0.0F
                            : style.align == HAlign::Centre ? std::floor(room / 2.0F)
                                                            : room;
        const int baseline = top + ascent + static_cast<int>(i) * height;
        const std::size_t end = i + 1 < lines_.size() ? lines_[i + 1].first : glyphs_.size();
        for (std::size_t k = lines_[i].first; k < end; ++k) {
            glyphs_[k].x += shift;
            glyphs_[k].baseline = baseline;
        }
    }
}

}  // namespace th
