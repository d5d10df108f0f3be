// The persistent key-value store of ints and strings that keeps everything surviving a restart.
#pragma once

#include <string>
#include <string_view>

namespace th {

// One namespace of keys: a key holds either an int or a string. Writing the other type replaces
// the value, and reading a key as the type it does not hold gives the absent value (0 or "").
// Every write takes effect at once; there is no save step.
class SettingsStore {
  public:
    virtual ~SettingsStore();

    [[nodiscard]] virtual int getInt(std::string_view key) = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    [[nodiscard]] virtual std::string getString(std::string_view key) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    // True when the key holds a value of either type.
    [[nodiscard]] virtual bool hasKey(std::string_view key) = 0;
    virtual void deleteKey(std::string_view key) = 0;
};

}  // namespace th
