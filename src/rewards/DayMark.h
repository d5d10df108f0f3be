// Whether today is a new day for a daily reward: a different local calendar date.
#pragma once

#include <string>
#include <string_view>

#include "platform/LocalClock.h"

namespace th {

class SettingsStore;

// The day of the month alone would call the same date of a later month "not new" and lose the
// player's daily spin or quests. So beside the stored day of the month (1 to 31, 0 for never)
// a second key keeps the whole local date, and that one decides where it exists.
struct DayMark {
    std::string_view dayKey;   // the day of the month, as the game has always stored it
    std::string_view dateKey;  // the whole date, "YYYY-MM-DD"

    // "2026-12-24": digits only, whatever the device's language.
    [[nodiscard]] static std::string dateText(const LocalDateTime& moment);

    // True when nothing was marked yet, or the marked date differs from today's. A store from
    // before the date key compares the day of the month, as it always did.
    [[nodiscard]] bool isNewDay(SettingsStore& store, const LocalDateTime& now) const;
    // Marks today in both keys.
    void mark(SettingsStore& store, const LocalDateTime& now) const;
};

}  // namespace th
