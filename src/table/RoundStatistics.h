// The player's statistics moved on by a finished round, read from the score history.
#pragma once

#include <array>

namespace th {

class SettingsStore;

class RoundStatistics {
  public:
    // After the round's scores are in the history: counts the round, and the game when it was
    // the game's last. Meant for the round's own transaction.
    static void record(SettingsStore& store, const std::array<int, 3>& scores);
    // Whether the player alone has the best total of the game in the history.
    [[nodiscard]] static bool playerWonGame();
};

}  // namespace th
