// The device's clock as the game reads it, which a run can set (--now) and a script can move.
#pragma once

#include <functional>

#include "platform/LocalClock.h"

namespace th {

// Reads a source clock (the system's, or a run's virtual time) and adds an offset to it, so the
// time keeps running from wherever it was set. Setting it also takes the given time zone.
class AdjustableLocalClock final : public LocalClock {
  public:
    using Source = std::function<LocalDateTime()>;
    explicit AdjustableLocalClock(Source source) : source_(std::move(source)) {}

    [[nodiscard]] LocalDateTime now() const override;
    // From now on the clock reads `moment`, then runs on from it.
    void setNow(const LocalDateTime& moment);
    // Later (or earlier, for a negative span) at once, as if the device had slept.
    void shift(Ticks span) { offset_ += span; }

  private:
    Source source_;
    Ticks offset_{0};
    bool zoneSet_ = false;
    int offsetMinutes_ = 0;
};

}  // namespace th
