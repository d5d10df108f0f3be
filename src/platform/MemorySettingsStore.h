// A settings store that lives in memory only, for unit tests of the game.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/SettingsStore.h"

namespace th {

class MemorySettingsStore final : public SettingsStore {
  public:
    [[nodiscard]] int getInt(std::string_view key) override;
    void setInt(std::string_view key, int value) override;
    [[nodiscard]] std::string getString(std::string_view key) override;
    void setString(std::string_view key, std::string_view value) override;
    [[nodiscard]] bool hasKey(std::string_view key) override;
    void deleteKey(std::string_view key) override;

  private:
    // std::less<> lets lookups take a string_view without building a string.
    std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
};

}  // namespace th
