// Escapes outside text for messages: no raw control bytes reach a terminal, no line is endless.
#include "platform/QuotedText.h"

#include <array>

namespace th {
namespace {

// The length of the UTF-8 sequence that starts at s[i], or 0 when it is not well formed.
std::size_t utf8Length(std::string_view s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong forms, and
    // leads above 0xF4 would pass U+10FFFF; all of these return 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed; this also keeps the loop below
    // inside the view.
    if (i + n > s.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return n;
}

void appendHex(std::string& out, unsigned char byte) {
    static constexpr std::array<char, 16> kDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                     '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    out += "\\x";
    // High half first: byte 0x1B becomes \x1b.
    out.push_back(kDigits[byte >> 4]);
    out.push_back(kDigits[byte & 0x0F]);
}

std::string escape(std::string_view text, std::size_t limit, bool inQuotes) {
    std::string out;
    std::size_t shown = 0;
    std::size_t i = 0;
    // The limit counts characters, not output bytes: a three-byte sequence counts as one, and so
    // does an escape that writes four.
    while (i < text.size() && shown < limit) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            const std::size_t n = utf8Length(text, i);
            if (n == 0) {
                // Just the one bad byte is consumed, so the next is judged afresh: 0xC3 followed
                // by 'A' gives \xc3A.
                appendHex(out, byte);
                ++i;
            } else {
                out.append(text.substr(i, n));
                i += n;
            }
        } else if (byte < 0x20 || byte == 0x7F) {
            appendHex(out, byte);
            ++i;
        } else {
            // Doubling the backslash keeps a typed \x1b distinct from an escaped control byte.
            if (byte == '\\' || (inQuotes && byte == '"')) {
                out.push_back('\\');
            }
            out.push_back(static_cast<char>(byte));
            ++i;
        }
        ++shown;
    }
    // Text of exactly `limit` characters was consumed whole and gets no mark.
    if (i < text.size()) {
        out += "…";
    }
    return out;
}

}  // namespace

std::string escapedForMessage(std::string_view text, std::size_t limit) {
    return escape(text, limit, false);
}

std::string quotedForMessage(std::string_view text, std::size_t limit) {
    return "\"" + escape(text, limit, true) + "\"";
}

}  // namespace th
