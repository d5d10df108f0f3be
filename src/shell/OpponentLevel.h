// Who sits across the table: the opponents' fixed rules, or the Expert that samples and searches.
#pragma once

#include <cstdint>
#include <string_view>

namespace th {

class SettingsStore;

class OpponentLevel {
  public:
    enum class Level : std::uint8_t { Classic, Expert };

    static constexpr std::string_view KEY = "OpponentLevel";

    // The stored level; Classic when the key is absent or holds anything but 0 or 1.
    [[nodiscard]] static Level stored(SettingsStore& store);
    static void store(SettingsStore& store, Level level);
    [[nodiscard]] static std::string_view name(Level level);
    // Classic, Expert and round again.
    [[nodiscard]] static Level next(Level level);
};

}  // namespace th
