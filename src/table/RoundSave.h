// The round record in the store: written at every step of a round, read back after a crash,
// cleared when the round ends or is left.
#pragma once

#include <optional>

#include "table/SavedRound.h"

namespace th {

class SettingsStore;

class RoundSave {
  public:
    // A record the player chose to take up; the next table plays it on instead of dealing.
    inline static std::optional<SavedRound> pending;

    static void write(SettingsStore& store, const SavedRound& record);
    // The round left in the store, if any. A record that cannot be played on is logged and
    // kept aside under its own key, so it is never offered again and never stops the game.
    [[nodiscard]] static std::optional<SavedRound> load(SettingsStore& store);
    static void clear(SettingsStore& store);

    // The game around the round as the record has it: stake, length, targets, counts, history.
    static void applyGame(const SavedRound& record);
    // The round given up, as when the player leaves the table mid-round: the stake stays on
    // the table, the game starts over and nothing is offered again.
    static void leave(SettingsStore& store);

    static void resetClassState() { pending.reset(); }
};

}  // namespace th
