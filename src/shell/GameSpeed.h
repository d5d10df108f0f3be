// How fast the table runs: the opponents' thinking and every animation, never the rules.
#pragma once

#include <cstdint>
#include <string_view>

namespace th {

class SettingsStore;

// The table's clock runs at the chosen rate; Normal is the game's own timing.
class GameSpeed {
  public:
    enum class Pace : std::uint8_t { Slow, Normal, Fast };

    static constexpr std::string_view KEY = "GameSpeed";
    static constexpr double kSlowRate = 2.0 / 3.0;
    static constexpr double kFastRate = 2.0;

    // The stored pace; Normal when the key is absent or holds anything but 0, 1 or 2.
    [[nodiscard]] static Pace stored(SettingsStore& store);
    static void store(SettingsStore& store, Pace pace);
    // The clock rate of a pace, and the one the table runs at now.
    [[nodiscard]] static double rate(Pace pace);
    [[nodiscard]] static double tableRate(SettingsStore& store);
    [[nodiscard]] static std::string_view name(Pace pace);
    // Slow, Normal, Fast and round again.
    [[nodiscard]] static Pace next(Pace pace);
};

}  // namespace th
