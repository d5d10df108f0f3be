// The end of a game on its last score card: who won it and what it cost or brought the player.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/SettingsStore.h"

namespace th {

class GameSummary {
  public:
    // The ledger's words for a round's stake and its payout.
    static constexpr const char* kStake = "stake";
    static constexpr const char* kPayout = "payout";
    // How far back the ledger is read; rewards between rounds add to it.
    static constexpr std::size_t kLedgerReach = 2000;

    // The columns (0 the player, 1 and 2 the opponents) with the highest total score.
    [[nodiscard]] static std::vector<std::size_t> leaders(const std::array<int, 3>& totals);
    // Payouts less stakes over the last `rounds` rounds, read back from the latest entry to the
    // game's first stake; none when the ledger does not reach back that far.
    [[nodiscard]] static std::optional<int> coinsOverGame(const std::vector<LedgerEntry>& ledger,
                                                          int rounds);
    // The same read from the store: the latest rows first, further back (up to kLedgerReach)
    // only while the game's first stake is not among them.
    [[nodiscard]] static std::optional<int> coinsOverGame(SettingsStore& store, int rounds);
    // Rows read first for each round of the game: a stake, a payout and a few rewards.
    static constexpr std::size_t kRowsPerRound = 8;
    // "You win the game", "<name> wins the game", a shared win or a tie of all three.
    [[nodiscard]] static std::string winnerLine(const std::array<std::string, 3>& names,
                                                const std::vector<std::size_t>& leaders);
    // The coins in green when won, red when lost.
    [[nodiscard]] static std::string coinsLine(int coins);
};

}  // namespace th
