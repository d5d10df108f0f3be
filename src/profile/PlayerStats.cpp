// Reading, counting and saving the player's statistics.
#include "profile/PlayerStats.h"

#include <algorithm>

#include "platform/SettingsStore.h"
#include "profile/StoredValues.h"

namespace th {
namespace {

// Statistics pass through a plain value: load fills it from the store, addRound and addGame count
// into it, and save writes every field back under the same keys. Nothing reaches the store until
// save is called. Counters stay within 0 and StoredValues::kMaxCount because load clamps them and
// each increment stops at the top. The recent rounds are a string of at most kRecentRounds
// letters, from which winShareCurve works out its points.
constexpr const char* kRounds = "StatRounds";
constexpr const char* kRoundsWon = "StatRoundsWon";
constexpr const char* kGames = "StatGames";
constexpr const char* kGamesWon = "StatGamesWon";
constexpr const char* kStreak = "StatStreak";
constexpr const char* kBestStreak = "StatBestStreak";
constexpr const char* kRecent = "StatRecent";
// Both key lists run parallel to kTargets (5, 3, 2): index i must mean the same target in all
// three, or counts would be loaded and saved under another target.
constexpr std::array<const char*, 3> kHeld{"StatTarget5", "StatTarget3", "StatTarget2"};
constexpr std::array<const char*, 3> kMade{"StatTarget5Made", "StatTarget3Made", "StatTarget2Made"};

int count(SettingsStore& store, const char* key) {
    return StoredValues::readInt(store, key, 0, StoredValues::kMaxCount, 0);
}

// Stops at kMaxCount instead of wrapping. The addition itself cannot overflow, as a loaded counter
// is at most 1000000000, well below the largest int.
int bump(int value) {
    return std::min(StoredValues::kMaxCount, value + 1);
}

// An empty list passes, so a player with no rounds yet causes no warning. A list longer than
// kRecentRounds is refused whole, not cut; addRound trims before a save, so it does not produce
// one.
bool wellFormed(const std::string& recent) {
    return recent.size() <= PlayerStats::kRecentRounds &&
           std::all_of(recent.begin(), recent.end(),
                       [](char c) { return c == PlayerStats::kWon || c == PlayerStats::kNotWon; });
}

}  // namespace

PlayerStats PlayerStats::load(SettingsStore& store) {
    PlayerStats s;
    s.rounds = count(store, kRounds);
    s.roundsWon = count(store, kRoundsWon);
    s.games = count(store, kGames);
    s.gamesWon = count(store, kGamesWon);
    s.streak = count(store, kStreak);
    s.bestStreak = count(store, kBestStreak);
    for (std::size_t i = 0; i < kTargets.size(); ++i) {
        s.held[i] = count(store, kHeld[i]);
        s.made[i] = count(store, kMade[i]);
    }
    s.recent = store.getString(kRecent);
    if (!wellFormed(s.recent)) {
        StoredValues::warnOnce(kRecent, "the recent rounds are unreadable and start again");
        s.recent.clear();
    }
    return s;
}

void PlayerStats::save(SettingsStore& store) const {
    store.setInt(kRounds, rounds);
    store.setInt(kRoundsWon, roundsWon);
    store.setInt(kGames, games);
    store.setInt(kGamesWon, gamesWon);
    store.setInt(kStreak, streak);
    store.setInt(kBestStreak, bestStreak);
    for (std::size_t i = 0; i < kTargets.size(); ++i) {
        store.setInt(kHeld[i], held[i]);
        store.setInt(kMade[i], made[i]);
    }
    store.setString(kRecent, recent);
}

// With kTargets as 5, 3, 2, target 3 gives 1 and target 4 gives -1. Callers must test for -1
// before using the result as an index.
int PlayerStats::targetIndex(int target) {
    const auto* it = std::find(kTargets.begin(), kTargets.end(), target);
    return it == kTargets.end() ? -1 : static_cast<int>(it - kTargets.begin());
}

void PlayerStats::addRound(int target, int balance, bool won) {
    rounds = bump(rounds);
    if (won) {
        roundsWon = bump(roundsWon);
        streak = bump(streak);
        // Follows the increment of streak, so the round just won counts towards the best. A lost
        // round resets only streak and leaves bestStreak alone.
        bestStreak = std::max(bestStreak, streak);
    } else {
        streak = 0;
    }
    // A target outside kTargets still counts in the rounds, the streak and the recent list, but in
    // neither held nor made.
    if (const int t = targetIndex(target); t >= 0) {
        const auto i = static_cast<std::size_t>(t);
        held[i] = bump(held[i]);
        // Reaching the target is judged by balance alone, apart from won: a balance of 0 is
        // exactly on target and counts as made even in a round that was not won.
        if (balance >= 0) {
            made[i] = bump(made[i]);
        }
    }
    recent.push_back(won ? kWon : kNotWon);
    if (recent.size() > kRecentRounds) {
        // Drops from the front, where the oldest rounds are: the 51st round pushes out the first.
        recent.erase(0, recent.size() - kRecentRounds);
    }
}

void PlayerStats::addGame(bool won) {
    games = bump(games);
    if (won) {
        gamesWon = bump(gamesWon);
    }
}

// Each point divides the wins so far by the rounds so far: "W-W" gives 1, 0.5 and about 0.67.
// Dividing by i + 1 keeps the first point from dividing by zero, and an empty list gives an empty
// curve.
std::vector<float> PlayerStats::winShareCurve() const {
    std::vector<float> curve;
    curve.reserve(recent.size());
    int wins = 0;
    for (std::size_t i = 0; i < recent.size(); ++i) {
        wins += recent[i] == kWon ? 1 : 0;
        curve.push_back(static_cast<float>(wins) / static_cast<float>(i + 1));
    }
    return curve;
}

}  // namespace th
