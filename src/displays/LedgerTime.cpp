// Reading the ledger's times and putting them in a few words.
#include "displays/LedgerTime.h"

#include <array>
#include <cstddef>

#include "platform/DateTimeText.h"

namespace th {
namespace {

constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Pads hours and minutes, so 8 becomes "08".
std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::optional<LocalDateTime> LedgerTime::parse(std::string_view utc, int offsetMinutes) {
    const std::optional<LocalDateTime> moment = DateTimeText::parseUtcStamp(utc);
    if (!moment) {
        return std::nullopt;
    }
    // The copy exists to have isValid judge the requested offset before it is used. The result is
    // built from the original moment's instant, so the hour, day, month or year may change with
    // the zone.
    LocalDateTime zone = *moment;
    zone.offsetMinutes = offsetMinutes;
    if (!zone.isValid()) {
        return std::nullopt;
    }
    return LocalDateTime::fromInstant(moment->toInstant(), offsetMinutes);
}

std::string LedgerTime::shortText(const LocalDateTime& moment) {
    // Month 0 becomes -1, which wraps to a huge unsigned value, so the one comparison below turns
    // away months under 1 as well as over 12.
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
