// The player's statistics kept in the store: rounds, games, targets made, streaks, recent rounds.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace th {

class SettingsStore;

struct PlayerStats {
    // The recent rounds kept for the win-share plot.
    static constexpr std::size_t kRecentRounds = 50;
    // The targets in the order the statistics show them.
    static constexpr std::array<int, 3> kTargets{5, 3, 2};
    static constexpr char kWon = 'W';
    static constexpr char kNotWon = '-';

    int rounds = 0;
    int roundsWon = 0;
    int games = 0;
    int gamesWon = 0;
    int streak = 0;  // rounds won in a row up to now
    int bestStreak = 0;
    std::array<int, 3> held{};  // rounds played with each target of kTargets
    std::array<int, 3> made{};  // of those, the rounds the target was reached
    std::string recent;         // kWon or kNotWon per round, oldest first

    // Damaged or absent values read as zero; a recent list with other letters is dropped.
    [[nodiscard]] static PlayerStats load(SettingsStore& store);
    void save(SettingsStore& store) const;

    // A round played with `target`, ending `balance` over it, won or not.
    void addRound(int target, int balance, bool won);
    void addGame(bool won);

    // Index of a target in kTargets; -1 for another number.
    [[nodiscard]] static int targetIndex(int target);
    // The share of rounds won (0..1) after each of the recent rounds, counted from the oldest.
    [[nodiscard]] std::vector<float> winShareCurve() const;

    friend bool operator==(const PlayerStats&, const PlayerStats&) = default;
};

}  // namespace th
