// UTF-8 decoding that tolerates any byte sequence.
#include "text/Utf8.h"

#include <cstdint>

namespace th {

namespace {

// Length of the sequence a lead byte announces, 0 for a byte that cannot lead.
int sequenceLength(std::uint8_t lead) {
    if (lead < 0x80) {
        return 1;
    }
    // C0 and C1 are left out because they could only lead overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    // A lead above F4 would encode values beyond U+10FFFF.
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

bool isContinuation(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::u32string Utf8::decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        const int length = sequenceLength(lead);
        if (length == 1) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // The length test also keeps the loop below from reading past the end of the text.
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(replacement);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For E2 82 AC the length is 3, 0xFF >> 4 is
        // 0x0F, and the code grows from 2 through 0x82 to 0x20AC.
        char32_t code = lead & (0xFF >> (length + 1));
        bool valid = true;
        for (int k = 1; k < length && valid; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + static_cast<std::size_t>(k)]);
            valid = isContinuation(next);
            code = (code << 6) | (next & 0x3F);
        }
        // Two-byte forms need no test here, since sequenceLength already refuses their overlong
        // leads.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        if (!valid || overlong || surrogate || code > 0x10FFFF) {
            out.push_back(replacement);
            // Skips the lead only, because the byte that broke the sequence may start a valid
            // character: E2 41 42 still yields A and B.
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

}  // namespace th
