// Reading the network settings with their defaults.
#include "shell/NetworkSettings.h"

#include "platform/SettingsStore.h"

namespace th {

// Reads a setting and gives the caller's fallback when the text is empty or the number is zero or
// negative, so stored seconds of -5 yield the fallback.
std::string NetworkSettings::text(SettingsStore& store, const char* key, const char* fallback) {
    std::string value = store.getString(key);
    return value.empty() ? std::string(fallback) : value;
}

int NetworkSettings::seconds(SettingsStore& store, const char* key, int fallback) {
    const int value = store.getInt(key);
    return value > 0 ? value : fallback;
}

}  // namespace th
