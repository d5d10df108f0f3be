// Reading and writing the tips switch.
#include "shell/Tips.h"

#include "platform/SettingsStore.h"

namespace th {

bool Tips::on(SettingsStore& store) {
    // Anything but off reads as on: a damaged value costs a new player no help.
    return store.getInt(KEY) != kOff;
}

void Tips::choose(SettingsStore& store, bool on) {
    store.setInt(KEY, on ? kOn : kOff);
}

void Tips::gameFinished(SettingsStore& store) {
    if (store.getInt(KEY) == kFirstGame) {
        store.setInt(KEY, kOff);
    }
}

}  // namespace th
