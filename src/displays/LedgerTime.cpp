// Reading the ledger's times and putting them in a few words.
#include "displays/LedgerTime.h"

#include <array>
#include <cstddef>

namespace th {
namespace {

constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The number in text[at, at + length), all digits; -1 otherwise.
int digits(std::string_view text, std::size_t at, std::size_t length) {
    int value = 0;
    for (std::size_t i = at; i < at + length; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool fractionThenZ(std::string_view rest) {
    if (rest == "Z") {
        return true;
    }
    if (rest.size() < 3 || rest.size() > 9 || rest.front() != '.' || rest.back() != 'Z') {
        return false;
    }
    return digits(rest, 1, rest.size() - 2) >= 0;
}

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::optional<LocalDateTime> LedgerTime::parse(std::string_view utc, int offsetMinutes) {
    // YYYY-MM-DDTHH:MM:SS, then an optional fraction and Z.
    constexpr std::size_t kFixed = 19;
    if (utc.size() < kFixed + 1 || utc[4] != '-' || utc[7] != '-' || utc[10] != 'T' ||
        utc[13] != ':' || utc[16] != ':' || !fractionThenZ(utc.substr(kFixed))) {
        return std::nullopt;
    }
    LocalDateTime moment;
    moment.year = digits(utc, 0, 4);
    moment.month = digits(utc, 5, 2);
    moment.day = digits(utc, 8, 2);
    moment.hour = digits(utc, 11, 2);
    moment.minute = digits(utc, 14, 2);
    moment.second = digits(utc, 17, 2);
    LocalDateTime zone = moment;
    zone.offsetMinutes = offsetMinutes;
    if (!moment.isValid() || !zone.isValid()) {
        return std::nullopt;
    }
    return LocalDateTime::fromInstant(moment.toInstant(), offsetMinutes);
}

std::string LedgerTime::shortText(const LocalDateTime& moment) {
    const auto month = static_cast<std::size_t>(moment.month - 1);
    if (month >= kMonths.size()) {
        return "";
    }
    return std::to_string(moment.day) + " " + kMonths[month] + " " + twoDigits(moment.hour) + ":" +
           twoDigits(moment.minute);
}

std::string LedgerTime::shortText(std::string_view utc, int offsetMinutes) {
    const std::optional<LocalDateTime> moment = parse(utc, offsetMinutes);
    return moment ? shortText(*moment) : "";
}

}  // namespace th
