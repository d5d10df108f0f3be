// Plays rounds unattended on the headless clock: the table, the score card, the next round.
#pragma once

#include <string>

namespace th {

class HeadlessDriver;

struct AutoplayReport {
    int rounds = 0;  // rounds that reached the score card
    int coins = 0;
    int matches = 0;
    int wins = 0;
    int coinsWon = 0;
    // The player's rounds of this run: first place, second place or every seat on target (the
    // stake back), and rounds that made the player's target.
    int roundsWon = 0;
    int secondPlaces = 0;
    int targetsMade = 0;
    // Why the run ended before its rounds were played; empty when they all were.
    std::string stopped;
    // A round never reached the score card, could not start, or progress could not be saved.
    bool failed = false;
};

class AutoplaySession {
  public:
    // Game time a single round may take before the run is called stuck.
    static constexpr double kRoundLimitSeconds = 900.0;
    static constexpr const char* kNextRoundButton = "Next Round Button";

    // Game time the round's advert may stand before its close mark shows.
    static constexpr double kAdvertLimitSeconds = 60.0;
    // The first screen must be open; the player's seat must be played by the AutoPlayer.
    [[nodiscard]] static AutoplayReport run(HeadlessDriver& driver, int rounds);
    // "rounds 3, coins 9500, matches 3, wins 1, coins won 2000, rounds won 1, second places 1,
    // targets made 2": the profile's totals, then this run's rounds.
    [[nodiscard]] static std::string summary(const AutoplayReport& report);

  private:
    enum class Wait { Arrived, StoreFailed, RefusedOnMenu, TimedOut };
    [[nodiscard]] static Wait waitForScreen(HeadlessDriver& driver, const char* name);
    [[nodiscard]] static std::string notStarted(int round);
    // The round the score card shows now, counted for the player.
    static void countRound(AutoplayReport& report);
};

}  // namespace th
