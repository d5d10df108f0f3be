// Whether the table points out the steps of a round as they come, kept in the store.
#pragma once

#include <string_view>

namespace th {

class SettingsStore;

// A new player's first game has tips; once it is over they stay off until the player turns
// them on in the settings, and then stay on until turned off there.
class Tips {
  public:
    static constexpr std::string_view KEY = "Tips";
    // The stored values: absent (the first game is still to finish), off, or on by choice.
    static constexpr int kFirstGame = 0;
    static constexpr int kOff = 1;
    static constexpr int kOn = 2;

    [[nodiscard]] static bool on(SettingsStore& store);
    // The settings panel's switch.
    static void choose(SettingsStore& store, bool on);
    // A game has been played to its last round: the first game's tips end with it.
    static void gameFinished(SettingsStore& store);
};

}  // namespace th
