// Reading and writing the opponents' level.
#include "shell/OpponentLevel.h"

#include "platform/SettingsStore.h"

namespace th {

// Keeps the opponents' level in the settings store as an integer, 1 for Expert and 0 for Classic.
// Reading takes anything but the integer 1 as Classic, so a stored 2 or a text value gives
// Classic.
OpponentLevel::Level OpponentLevel::stored(SettingsStore& store) {
    const StoredValue value = store.getRaw(KEY);
    if (value.kind != StoredValue::Kind::Integer || value.integer != 1) {
        return Level::Classic;
    }
    return Level::Expert;
}

void OpponentLevel::store(SettingsStore& store, Level level) {
    store.setInt(KEY, level == Level::Expert ? 1 : 0);
}

std::string_view OpponentLevel::name(Level level) {
    return level == Level::Expert ? "Expert" : "Classic";
}

OpponentLevel::Level OpponentLevel::next(Level level) {
    return level == Level::Expert ? Level::Classic : Level::Expert;
}

}  // namespace th
