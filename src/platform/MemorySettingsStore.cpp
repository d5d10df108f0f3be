// In-memory settings: the same typed-key rules as the file store, without a file.
#include "platform/MemorySettingsStore.h"

namespace th {

// Integers and strings share one map, where a key holds a single value of the type last set.
// Reading a key that is missing or holds the other type gives 0 or an empty string, so only hasKey
// tells an absent key from a stored default.
int MemorySettingsStore::getInt(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return 0;
    }
    const int* value = std::get_if<int>(&found->second);
    return value != nullptr ? *value : 0;
}

void MemorySettingsStore::setInt(std::string_view key, int value) {
    // Replacing the value replaces its type as well: getString then reads empty for a key that
    // held a string.
    values_.insert_or_assign(std::string(key), value);
}

std::string MemorySettingsStore::getString(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return {};
    }
    const std::string* value = std::get_if<std::string>(&found->second);
    return value != nullptr ? *value : std::string();
}

void MemorySettingsStore::setString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

bool MemorySettingsStore::hasKey(std::string_view key) {
    return values_.contains(key);
}

void MemorySettingsStore::deleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
    }
}

}  // namespace th
