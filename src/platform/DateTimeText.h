// The round-trip text of a local date-time, e.g. 2026-03-05T09:07:03.1234567+05:30.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/LocalClock.h"

namespace th {

// Always ASCII digits in one fixed layout, whatever the device's language, so a value written
// on one phone reads back on any other.
class DateTimeText {
  public:
    // Expects a valid value (LocalDateTime::isValid).
    [[nodiscard]] static std::string format(const LocalDateTime& moment);
    // Nothing for any text that is not exactly that layout with a real date, time and offset.
    [[nodiscard]] static std::optional<LocalDateTime> parse(std::string_view text);
    // The system clock's moment in UTC to the second, e.g. 2026-03-05T09:07:03Z: the stamp of a
    // coin movement in the ledger.
    [[nodiscard]] static std::string utcStampNow();
    // A stamp of that layout (a fraction of a second allowed before the Z) as a UTC moment;
    // nothing for any other text or an impossible date.
    [[nodiscard]] static std::optional<LocalDateTime> parseUtcStamp(std::string_view text);
};

}  // namespace th
