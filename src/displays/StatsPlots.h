// The two plots of the statistics screen as numbers: the coin balance and the round-win share.
#pragma once

#include <vector>

#include "platform/SettingsStore.h"

namespace th {

struct PlayerStats;

class StatsPlots {
  public:
    // How many coin movements the balance plot reaches back.
    static constexpr std::size_t kLedgerRows = 400;

    struct Series {
        std::vector<float> values;
        float low = 0.0F;   // the bottom of the plot
        float high = 1.0F;  // its top
    };

    // The balance each movement left, as the ledger recorded it, oldest first; the plot spans
    // the lowest to the highest of them.
    [[nodiscard]] static Series coinBalance(const std::vector<LedgerEntry>& ledger);
    // The share of rounds won after each recent round, from 0 to 1.
    [[nodiscard]] static Series roundWinShare(const PlayerStats& stats);
};

}  // namespace th
