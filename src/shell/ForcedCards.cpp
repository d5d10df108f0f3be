// Reading and writing the forced-cards switch.
#include "shell/ForcedCards.h"

#include "platform/SettingsStore.h"

namespace th {

bool ForcedCards::on(SettingsStore& store) {
    // Only a stored off turns it off: a store without the key keeps the default.
    return !store.hasKey(KEY) || store.getInt(KEY) != kOff;
}

void ForcedCards::choose(SettingsStore& store, bool on) {
    store.setInt(KEY, on ? kOn : kOff);
}

}  // namespace th
