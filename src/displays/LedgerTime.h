// When a coin movement happened, read from the ledger's UTC time and told in the player's zone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/LocalClock.h"

namespace th {

class LedgerTime {
  public:
    // "2026-12-24T08:14:33.120Z" or "2026-12-24T08:14:33Z"; nothing for any other text, which a
    // damaged store may hold.
    [[nodiscard]] static std::optional<LocalDateTime> parse(std::string_view utc,
                                                            int offsetMinutes);
    // "24 Dec 08:14".
    [[nodiscard]] static std::string shortText(const LocalDateTime& moment);
    // The ledger time in the zone as shortText, or empty when it cannot be read.
    [[nodiscard]] static std::string shortText(std::string_view utc, int offsetMinutes);
};

}  // namespace th
