// Calendar arithmetic for local date-times and the device's real clock.
#include "platform/LocalClock.h"

#include <ctime>

namespace th {
namespace {
// Calendar fields are turned into an instant on the UTC line for arithmetic and back into fields
// afterwards, with the offset carried along unchanged. Differences are also taken between
// instants, so two moments in different zones compare correctly. The real clock asks the system
// for the time and the C library for the offset, then uses the same conversion.
constexpr int maxOffsetMinutes = 14 * 60;
constexpr int ticksPerSecond = 10'000'000;

std::chrono::year_month_day calendarDay(const LocalDateTime& t) {
    return std::chrono::year_month_day{std::chrono::year{t.year},
                                       std::chrono::month{static_cast<unsigned>(t.month)},
                                       std::chrono::day{static_cast<unsigned>(t.day)}};
}
}  // namespace

bool LocalDateTime::isValid() const {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
        return false;
    }
    // The ranges are checked first because the chrono month and day types hold only small unsigned
    // values. This test then rejects days such as 31 April, or 29 February outside a leap year.
    if (!calendarDay(*this).ok()) {
        return false;
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return false;
    }
    if (ticks < 0 || ticks >= ticksPerSecond) {
        return false;
    }
    return offsetMinutes >= -maxOffsetMinutes && offsetMinutes <= maxOffsetMinutes;
}

Instant LocalDateTime::toInstant() const {
    using namespace std::chrono;
    const sys_days date{calendarDay(*this)};
    const auto local =
        Instant{date} + hours{hour} + minutes{minute} + seconds{second} + Ticks{ticks};
    // The offset is local time minus UTC, so it is subtracted here: 12:00 at +330 becomes 06:30
    // UTC.
    return local - minutes{offsetMinutes};
}

LocalDateTime LocalDateTime::fromInstant(Instant instant, int offsetMinutes) {
    using namespace std::chrono;
    const Instant local = instant + minutes{offsetMinutes};
    // Flooring, unlike truncation, goes to the start of the day before 1970 too, so the time of
    // day left over is never negative.
    const auto date = floor<days>(local);
    const year_month_day ymd{date};
    const hh_mm_ss<Ticks> time{local - date};
    LocalDateTime result;
    result.year = static_cast<int>(ymd.year());
    result.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    result.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    result.hour = static_cast<int>(time.hours().count());
    result.minute = static_cast<int>(time.minutes().count());
    result.second = static_cast<int>(time.seconds().count());
    result.ticks = static_cast<int>(time.subseconds().count());
    result.offsetMinutes = offsetMinutes;
    return result;
}

LocalDateTime LocalDateTime::plus(Ticks span) const {
    return fromInstant(toInstant() + span, offsetMinutes);
}

LocalDateTime LocalDateTime::plusHours(int hours) const {
    return plus(std::chrono::hours{hours});
}

// The order sets the sign: 10:00 at offset 60, since 10:00 at offset 0, is minus one hour.
Ticks LocalDateTime::since(const LocalDateTime& earlier) const {
    return toInstant() - earlier.toInstant();
}

double LocalDateTime::hoursSince(const LocalDateTime& earlier) const {
    return std::chrono::duration<double, std::ratio<3600>>(since(earlier)).count();
}

double LocalDateTime::secondsSince(const LocalDateTime& earlier) const {
    return std::chrono::duration<double>(since(earlier)).count();
}

LocalDateTime SystemLocalClock::now() const {
    using namespace std::chrono;
    const auto current = system_clock::now();
    // Flooring first fixes the rounding, which to_time_t leaves to the library when it drops the
    // fraction.
    const std::time_t whole = system_clock::to_time_t(floor<seconds>(current));
    std::tm local{};
    // The zone's offset comes from the C library, which reads TZ and the zone files, not the
    // locale.
    const long offsetSeconds = localtime_r(&whole, &local) != nullptr ? local.tm_gmtoff : 0;
    // A failed zone lookup gives offset 0, so the result is then in UTC. Otherwise seconds become
    // whole minutes, as 19800 becomes 330.
    return LocalDateTime::fromInstant(floor<Ticks>(current), static_cast<int>(offsetSeconds / 60));
}

}  // namespace th
