// A device clock that can be set and moved without touching the system's.
#include "platform/AdjustableLocalClock.h"

namespace th {

LocalDateTime AdjustableLocalClock::now() const {
    const LocalDateTime base = source_();
    const int zone = zoneSet_ ? offsetMinutes_ : base.offsetMinutes;
    return LocalDateTime::fromInstant(base.toInstant() + offset_, zone);
}

void AdjustableLocalClock::setNow(const LocalDateTime& moment) {
    offset_ = moment.toInstant() - source_().toInstant();
    zoneSet_ = true;
    offsetMinutes_ = moment.offsetMinutes;
}

}  // namespace th
