// Range checks for values read from the store: clamps, list ids, names and saturating sums.
#include "profile/StoredValues.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "platform/Log.h"
#include "platform/SettingsStore.h"

namespace th {
namespace {

// Raw settings are turned here into values the game can use: numbers are clamped or replaced by a
// fallback, and text is decoded character by character and filtered. Every read first looks at the
// kind of the stored value, and an absent key is never reported. Complaints go through warnOnce,
// whose set of keys is shared by all readers, so a second complaint about the same key is dropped
// even if its text differs. The set lasts until resetWarnings empties it.
std::set<std::string, std::less<>>& warnedKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

void wrongType(std::string_view key, const StoredValue& value) {
    // The stored text goes through cleanName before it is logged, so control characters or line
    // breaks in a damaged value cannot break up the log line.
    StoredValues::warnOnce(key, "settings store: \"" + std::string(key) +
                                    "\" holds a value of the wrong type (\"" +
                                    StoredValues::cleanName(value.text) + "\"); using its default");
}

// The length of the UTF-8 sequence starting at text[i] and its code point; 0 when broken.
std::size_t decode(std::string_view text, std::size_t i, char32_t& point) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    // Lead bytes 0xc0 and 0xc1 are left out because they could only start overlong forms of ASCII,
    // and those above 0xf4 because they lie past the last code point.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        point = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        point = lead & 0x0f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 0;
    }
    // Must come before the loop, which would otherwise read past the end of a text cut off inside
    // a character.
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) {
            return 0;
        }
        // Each following byte adds six bits: 0xc3 0xa9 starts as 3 and becomes 3 * 64 + 41 = 233,
        // the letter é.
        point = (point << 6) | (byte(i + k) & 0x3f);
    }
    // Indexed by length: the smallest code point that needs that many bytes. 0xe0 0x80 0x80
    // decodes to 0, below 0x800, and is refused as overlong.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = point >= 0xd800 && point <= 0xdfff;
    return point < least[length] || point > 0x10ffff || surrogate ? 0 : length;
}

bool isControl(char32_t point) {
    return point < 0x20 || (point >= 0x7f && point <= 0x9f) || point == 0x2028 || point == 0x2029;
}

}  // namespace

// low must not exceed high, as std::clamp requires. The result then lies between two ints, so the
// cast loses nothing.
int StoredValues::clamp(long long value, int low, int high) {
    return static_cast<int>(std::clamp<long long>(value, low, high));
}

int StoredValues::saturatingAdd(int a, int b) {
    // One operand is widened first, so the sum cannot overflow: INT_MAX plus 1 gives INT_MAX.
    return clamp(static_cast<long long>(a) + b, INT_MIN, INT_MAX);
}

// The fallback is returned as given, without being clamped to [low, high].
int StoredValues::readInt(SettingsStore& store, std::string_view key, int low, int high,
                          int fallback) {
    const StoredValue value = store.getRaw(key);
    switch (value.kind) {
        case StoredValue::Kind::Absent:
            return fallback;
        case StoredValue::Kind::Integer:
            return clamp(value.integer, low, high);
        case StoredValue::Kind::Text:
        case StoredValue::Kind::Other:
            break;
    }
    wrongType(key, value);
    return fallback;
}

int StoredValues::readId(SettingsStore& store, std::string_view key, int low, int high,
                         int fallback) {
    const StoredValue value = store.getRaw(key);
    if (value.kind == StoredValue::Kind::Integer) {
        // A number outside the list is not pulled to the nearer end as in readInt, since that
        // would pick an unrelated entry: 12 in a list of 0 to 9 gives the fallback, not 9.
        if (value.integer >= low && value.integer <= high) {
            return static_cast<int>(value.integer);
        }
        warnOnce(key, "settings store: \"" + std::string(key) +
                          "\" = " + std::to_string(value.integer) + " is not in the list; using " +
                          std::to_string(fallback));
    } else if (value.kind != StoredValue::Kind::Absent) {
        wrongType(key, value);
    }
    return fallback;
}

std::string StoredValues::readName(SettingsStore& store, std::string_view key,
                                   std::string_view fallback) {
    const StoredValue value = store.getRaw(key);
    if (value.kind == StoredValue::Kind::Text) {
        return cleanName(value.text);
    }
    if (value.kind == StoredValue::Kind::Absent) {
        // An absent name reads as empty, not as the fallback, so a caller can tell that no name
        // was stored.
        return {};
    }
    wrongType(key, value);
    return std::string(fallback);
}

std::string StoredValues::cleanName(std::string_view raw) {
    std::string name;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < raw.size() && characters < kMaxNameLength;) {
        char32_t point = 0;
        const std::size_t length = decode(raw, i, point);
        if (length == 0) {
            // Skips a single byte, so decoding resumes at the next one and an intact character
            // after a broken one is kept.
            ++i;
            continue;
        }
        if (point == U'<') {
            name += "\u2039";
            // The limit counts the characters kept: this replacement counts as one though it takes
            // three bytes, and dropped characters do not count.
            ++characters;
        } else if (!isControl(point)) {
            name.append(raw.substr(i, length));
            ++characters;
        }
        i += length;
    }
    return name;
}

bool StoredValues::parseWhole(std::string_view text, long long& value) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return false;
    }
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // from_chars accepts a minus sign but no plus sign, so the plus is removed first.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec == std::errc::result_out_of_range) {
        value = text.starts_with('-') ? LLONG_MIN : LLONG_MAX;
        // Even when the number is too large, ptr stands after its last digit, so trailing letters
        // still make the text invalid. For "12x" value is already 12 when false is returned, so it
        // may be used only after true.
        return ptr == end;
    }
    return ec == std::errc{} && ptr == end;
}

void StoredValues::warnOnce(std::string_view key, std::string_view text) {
    if (warnedKeys().insert(std::string(key)).second) {
        Log::warning(text);
    }
}

void StoredValues::resetWarnings() {
    warnedKeys().clear();
}

}  // namespace th
