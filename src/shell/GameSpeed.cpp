// Reading and writing the table's pace, and its clock rates.
#include "shell/GameSpeed.h"

#include "platform/SettingsStore.h"

namespace th {

// Keeps the table's pace in the settings store and turns it into a clock rate, a name or the next
// pace in the cycle. tableRate chains stored and rate and reads the store on each call, so a new
// choice counts from the next call.
GameSpeed::Pace GameSpeed::stored(SettingsStore& store) {
    const StoredValue value = store.getRaw(KEY);
    // The range is checked before the cast because 0 to 2 are the only values Pace names; a
    // further pace would need the 2 raised.
    if (value.kind != StoredValue::Kind::Integer || value.integer < 0 || value.integer > 2) {
        return Pace::Normal;
    }
    return static_cast<Pace>(value.integer);
}

void GameSpeed::store(SettingsStore& store, Pace pace) {
    store.setInt(KEY, static_cast<int>(pace));
}

double GameSpeed::rate(Pace pace) {
    switch (pace) {
        case Pace::Slow:
            return kSlowRate;
        case Pace::Fast:
            return kFastRate;
        case Pace::Normal:
            break;
    }
    return 1.0;
}

double GameSpeed::tableRate(SettingsStore& store) {
    return rate(stored(store));
}

std::string_view GameSpeed::name(Pace pace) {
    switch (pace) {
        case Pace::Slow:
            return "Slow";
        case Pace::Fast:
            return "Fast";
        case Pace::Normal:
            break;
    }
    return "Normal";
}

GameSpeed::Pace GameSpeed::next(Pace pace) {
    switch (pace) {
        case Pace::Slow:
            return Pace::Normal;
        case Pace::Normal:
            return Pace::Fast;
        case Pace::Fast:
            break;
    }
    return Pace::Slow;
}

}  // namespace th
