// Daily rewards compare whole local dates, keeping the day of the month beside them.
#include "rewards/DayMark.h"

#include <cstdio>

#include "platform/SettingsStore.h"

namespace th {

std::string DayMark::dateText(const LocalDateTime& moment) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", moment.year, moment.month, moment.day);
    return text;
}

bool DayMark::isNewDay(SettingsStore& store, const LocalDateTime& now) const {
    const std::string marked = store.getString(dateKey);
    if (!marked.empty()) {
        return marked != dateText(now);
    }
    return store.getInt(dayKey) != now.day;
}

void DayMark::mark(SettingsStore& store, const LocalDateTime& now) const {
    store.setInt(dayKey, now.day);
    store.setString(dateKey, dateText(now));
}

}  // namespace th
