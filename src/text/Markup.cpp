// Parsing of the labels' colour tags.
#include "text/Markup.h"

#include <optional>

#include "text/Utf8.h"

namespace th {

namespace {

// Turns marked-up text into code points paired with colours. Markup::parse scans the bytes for '<'
// and keeps a stack of colours with the base colour at the bottom. Plain text gathers as a run
// from runStart and is decoded when a tag or the end of the text closes it, while a '<' that
// starts no accepted tag stays in the run.
constexpr std::string_view closeTag = "</color>";
constexpr std::size_t openTagLength = 9;  // <#rrggbb>

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

// The colour of an opening tag at the start of `text`, if there is one.
std::optional<Colour> openTag(std::string_view text) {
    if (text.size() < openTagLength || text[0] != '<' || text[1] != '#' || text[8] != '>') {
        return std::nullopt;
    }
    std::uint32_t rgb = 0;
    for (std::size_t k = 2; k < 8; ++k) {
        const auto digit = hexDigit(text[k]);
        if (!digit) {
            return std::nullopt;
        }
        // The first digit ends up highest: ff8000 gives 0xFF8000.
        rgb = (rgb << 4) | static_cast<std::uint32_t>(*digit);
    }
    return hexColour(rgb);
}

void appendText(std::string_view text, Colour colour, std::vector<StyledChar>& out) {
    for (char32_t code : Utf8::decode(text)) {
        out.push_back({code, colour});
    }
}

}  // namespace

std::vector<StyledChar> Markup::parse(std::string_view text, Colour base) {
    std::vector<StyledChar> out;
    out.reserve(text.size());
    std::vector<Colour> stack{base};
    std::size_t runStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        const auto colour = openTag(rest);
        // The base colour must stay on the stack, since stack.back() is read for each run.
        const bool closes = rest.starts_with(closeTag) && stack.size() > 1;
        if (!colour && !closes) {
            ++i;
            continue;
        }
        // Flushes the run before the stack changes, so it gets the colour in force ahead of the
        // tag. In "a<#ff0000>b" the "a" goes out at i = 1 and the next run starts at 10.
        appendText(text.substr(runStart, i - runStart), stack.back(), out);
        if (colour) {
            // Tags keep the label's own opacity so a faded label fades its coloured parts too.
            stack.push_back(colour->withAlpha(base.a));
            i += openTagLength;
        } else {
            stack.pop_back();
            i += closeTag.size();
        }
        runStart = i;
    }
    appendText(text.substr(runStart), stack.back(), out);
    return out;
}

}  // namespace th
