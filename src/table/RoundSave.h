// The round record in the store: written at every step of a round, read back after a crash,
// cleared when the round ends or is left.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "table/SavedRound.h"

namespace th {

class SettingsStore;

class RoundSave {
  public:
    // The ledger's reason for a stake given back.
    static constexpr std::string_view kRefundReason = "refund";

    // A record the player chose to take up; the next table plays it on instead of dealing.
    inline static std::optional<SavedRound> pending;

    // What a start finds in the store: a round to offer, or none. A record that cannot be
    // played on is logged and kept aside under its own key, so it is never offered again and
    // never stops the game, and the stake it held goes back to the player as a "refund".
    struct Found {
        std::optional<SavedRound> round;
        int refunded = 0;
    };

    static void write(SettingsStore& store, const SavedRound& record);
    // Called after every record written; the kill soak ends the process from it.
    inline static std::function<void(const SavedRound&)> written;
    [[nodiscard]] static Found load(SettingsStore& store);
    static void clear(SettingsStore& store);

    // The game around the round as the record has it: stake, length, targets, counts, history.
    static void applyGame(const SavedRound& record);
    // The round given up, as when the player leaves the table mid-round: the stake stays on
    // the table, the game starts over and nothing is offered again.
    static void leave(SettingsStore& store);

    static void resetClassState() { pending.reset(); }

  private:
    // The coins the round in the store was staked with, from the ledger: its latest stake,
    // unless a payout or a refund came after it.
    [[nodiscard]] static int stakeHeld(SettingsStore& store);
    // Keeps the record under kBrokenKey as it was and refunds its stake, all or nothing.
    static int setAside(SettingsStore& store, const std::string& why);
};

}  // namespace th
