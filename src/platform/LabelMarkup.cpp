// Colour markup of labels: "<#rrggbb>" opens a colour, "</color>" closes it.
#include "platform/LabelMarkup.h"

#include <charconv>
#include <cstdint>

namespace th {
namespace {
constexpr std::string_view kClose = "</color>";
// "<#rrggbbaa>"
constexpr std::size_t kLongestOpening = 11;

std::optional<Color> parseHexColour(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const auto [end, err] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // Conversion stops at the first character that is not a hex digit, so the end check is what
    // rejects "12345g".
    if (err != std::errc{} || end != hex.data() + hex.size()) {
        return std::nullopt;
    }
    // Six digits carry no alpha, so an opaque one is added: ff8000 becomes ff8000ff, which gives
    // 1, 128/255, 0 and 1.
    if (hex.size() == 6) {
        value = (value << 8U) | 0xFFU;
    }
    auto channel = [value](unsigned shift) {
        return static_cast<float>((value >> shift) & 0xFFU) / 255.0F;
    };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// The length of an opening tag at the front of `text`, with its colour; 0 if none.
std::size_t openingTag(std::string_view text, Color& out) {
    if (text.size() < 3 || text[0] != '<' || text[1] != '#') {
        return 0;
    }
    // A colour has at most eight digits, so the tag closes within reach or is no tag; looking
    // further would scan the rest of the text once for every unclosed "<#".
    const auto close = text.substr(0, kLongestOpening).find('>');
    if (close == std::string_view::npos) {
        return 0;
    }
    const auto colour = parseHexColour(text.substr(2, close - 2));
    if (!colour) {
        return 0;
    }
    out = *colour;
    return close + 1;
}

void append(std::vector<LabelRun>& runs, std::optional<Color> colour, char c) {
    if (runs.empty() || !(runs.back().color == colour)) {
        runs.push_back({{}, colour});
    }
    runs.back().text.push_back(c);
}
}  // namespace

std::vector<LabelRun> LabelMarkup::parse(std::string_view text) {
    std::vector<LabelRun> runs;
    std::vector<Color> open;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        Color colour;
        if (const std::size_t n = openingTag(rest, colour); n > 0) {
            open.push_back(colour);
            i += n;
        } else if (!open.empty() && rest.substr(0, kClose.size()) == kClose) {
            // With nothing open, a closing tag fails the test above and is kept as text, so the
            // stack is never popped while empty.
            open.pop_back();
            i += kClose.size();
        } else {
            append(runs, open.empty() ? std::nullopt : std::optional<Color>(open.back()), text[i]);
            ++i;
        }
    }
    return runs;
}

std::string LabelMarkup::plainText(std::string_view text) {
    std::string out;
    for (const LabelRun& r : parse(text)) {
        out += r.text;
    }
    return out;
}

}  // namespace th
