// The device's local date and time, as the calendar, the wheel and the quests see it.
#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace th {

// The finest step of the round-trip text: 100 nanoseconds.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// A moment on the UTC time line, for arithmetic across zones.
using Instant = std::chrono::sys_time<Ticks>;

// A local date and time as the device shows it, with the zone's offset at that moment.
struct LocalDateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int ticks = 0;          // 100 ns steps within the second, 0 to 9999999
    int offsetMinutes = 0;  // local time minus UTC; +330 for India, -300 for New York in winter

    // Year 1 to 9999, a real calendar day, a time of day and an offset within +-14:00.
    [[nodiscard]] bool isValid() const;
    [[nodiscard]] Instant toInstant() const;
    [[nodiscard]] static LocalDateTime fromInstant(Instant instant, int offsetMinutes);

    // Later or earlier by a span, keeping the offset (as a clock advanced by frame time does).
    [[nodiscard]] LocalDateTime plus(Ticks span) const;
    [[nodiscard]] LocalDateTime plusHours(int hours) const;
    // Signed time from `earlier` to this moment, across offsets.
    [[nodiscard]] Ticks since(const LocalDateTime& earlier) const;
    [[nodiscard]] double hoursSince(const LocalDateTime& earlier) const;
    [[nodiscard]] double secondsSince(const LocalDateTime& earlier) const;

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class LocalClock {
  public:
    virtual ~LocalClock() = default;
    [[nodiscard]] virtual LocalDateTime now() const = 0;
    // 1 to 31; the daily quests and the wheel compare only this.
    [[nodiscard]] int dayOfMonth() const { return now().day; }
};

// The real clock and the device's time zone.
class SystemLocalClock final : public LocalClock {
  public:
    [[nodiscard]] LocalDateTime now() const override;
};

// A clock that stands still until a test sets or advances it.
class FixedLocalClock final : public LocalClock {
  public:
    explicit FixedLocalClock(const LocalDateTime& start) : now_(start) {}
    [[nodiscard]] LocalDateTime now() const override { return now_; }
    void set(const LocalDateTime& moment) { now_ = moment; }
    void advance(Ticks span) { now_ = now_.plus(span); }

  private:
    LocalDateTime now_;
};

}  // namespace th
