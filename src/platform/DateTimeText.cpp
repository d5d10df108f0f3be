// Writes and reads the fixed ISO 8601 layout digit by digit, with no locale involved.
#include "platform/DateTimeText.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace th {
namespace {
// yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm
constexpr std::size_t textLength = 33;

// Fills a field of zeros from the right, so 7 in width 2 gives "07". The field is exactly `width`
// characters whatever the value: 123 in width 2 keeps "23", and a negative value leaves zeros.
void appendDigits(std::string& out, int value, int width) {
    std::string digits(static_cast<std::size_t>(width), '0');
    for (int i = width - 1; i >= 0 && value > 0; --i) {
        digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out += digits;
}

// The decimal value of text[at, at + width), or -1 when any of it is not an ASCII digit.
int readDigits(std::string_view text, std::size_t at, std::size_t width) {
    int value = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return -1;
        }
        // The callers read at most seven digits, so the value stays within 9999999 and cannot
        // overflow.
        value = value * 10 + (c - '0');
    }
    return value;
}

// Indexes up to 30 without a bounds check, so the length has to be tested first, as parse does.
bool separatorsInPlace(std::string_view text) {
    return text[4] == '-' && text[7] == '-' && text[10] == 'T' && text[13] == ':' &&
           text[16] == ':' && text[19] == '.' && (text[27] == '+' || text[27] == '-') &&
           text[30] == ':';
}
}  // namespace

std::string DateTimeText::format(const LocalDateTime& moment) {
    std::string out;
    out.reserve(textLength);
    appendDigits(out, moment.year, 4);
    out += '-';
    appendDigits(out, moment.month, 2);
    out += '-';
    appendDigits(out, moment.day, 2);
    out += 'T';
    appendDigits(out, moment.hour, 2);
    out += ':';
    appendDigits(out, moment.minute, 2);
    out += ':';
    appendDigits(out, moment.second, 2);
    out += '.';
    appendDigits(out, moment.ticks, 7);
    // The sign is written apart from the size: -330 becomes 330, then 5 and 30, giving "-05:30".
    const int offset = std::abs(moment.offsetMinutes);
    out += moment.offsetMinutes < 0 ? '-' : '+';
    appendDigits(out, offset / 60, 2);
    out += ':';
    appendDigits(out, offset % 60, 2);
    return out;
}

std::optional<LocalDateTime> DateTimeText::parse(std::string_view text) {
    if (text.size() != textLength || !separatorsInPlace(text)) {
        return std::nullopt;
    }
    LocalDateTime moment;
    moment.year = readDigits(text, 0, 4);
    moment.month = readDigits(text, 5, 2);
    moment.day = readDigits(text, 8, 2);
    moment.hour = readDigits(text, 11, 2);
    moment.minute = readDigits(text, 14, 2);
    moment.second = readDigits(text, 17, 2);
    moment.ticks = readDigits(text, 20, 7);
    const int offsetHours = readDigits(text, 28, 2);
    const int offsetMinutes = readDigits(text, 31, 2);
    // Checked before the two are combined, because the sum would hide a failed read: 5 hours with
    // minutes of -1 would pass as 299.
    if (offsetHours < 0 || offsetMinutes < 0 || offsetMinutes > 59) {
        return std::nullopt;
    }
    const int offset = offsetHours * 60 + offsetMinutes;
    // "-00:00" reads as 0, which format writes back as "+00:00".
    moment.offsetMinutes = text[27] == '-' ? -offset : offset;
    // A digit slot that held a non-digit reads -1 and fails here.
    if (!moment.isValid()) {
        return std::nullopt;
    }
    return moment;
}

std::optional<LocalDateTime> DateTimeText::parseUtcStamp(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS, then an optional fraction of up to seven digits, and Z.
    constexpr std::size_t kFixed = 19;
    // The length test comes first and covers the indexes after it: 19 fixed characters and the Z
    // make at least 20.
    if (text.size() < kFixed + 1 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text.back() != 'Z') {
        return std::nullopt;
    }
    // What lies between the seconds and the Z, so "03.25Z" at the end leaves ".25". Sizes 2 to 8
    // are the dot with one to seven digits.
    const std::string_view fraction = text.substr(kFixed, text.size() - kFixed - 1);
    if (!fraction.empty() &&
        (fraction.size() < 2 || fraction.size() > 8 || fraction.front() != '.' ||
         readDigits(fraction, 1, fraction.size() - 1) < 0)) {
        return std::nullopt;
    }
    // The fraction is checked but not kept; ticks and offset stay as LocalDateTime sets them up.
    LocalDateTime moment;
    moment.year = readDigits(text, 0, 4);
    moment.month = readDigits(text, 5, 2);
    moment.day = readDigits(text, 8, 2);
    moment.hour = readDigits(text, 11, 2);
    moment.minute = readDigits(text, 14, 2);
    moment.second = readDigits(text, 17, 2);
    if (!moment.isValid()) {
        return std::nullopt;
    }
    return moment;
}

std::string DateTimeText::utcStampNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm parts{};
    // Fills the caller's own struct, where gmtime would return a shared one.
    gmtime_r(&seconds, &parts);
    char text[32];
    // The stamp takes 20 characters and a NUL, which fits the buffer.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

}  // namespace th
