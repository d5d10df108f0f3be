// Whether the player's only legal card plays itself, kept in the store.
#pragma once

#include <string_view>

namespace th {

class SettingsStore;

// On until the player turns it off; off leaves every card to the player's tap.
class ForcedCards {
  public:
    static constexpr std::string_view KEY = "PlayForcedCards";
    static constexpr int kOff = 0;
    static constexpr int kOn = 1;

    [[nodiscard]] static bool on(SettingsStore& store);
    // The settings panel's switch.
    static void choose(SettingsStore& store, bool on);
};

}  // namespace th
