// Turning the coin ledger and the recent rounds into the plots' values.
#include "displays/StatsPlots.h"

#include <algorithm>

#include "profile/PlayerStats.h"

namespace th {

// Turns stored records into a plot's values and vertical range: coin balances span their own
// lowest to highest, while win shares sit on a fixed scale.
StatsPlots::Series StatsPlots::coinBalance(const std::vector<LedgerEntry>& ledger) {
    Series s;
    if (ledger.empty()) {
        return s;
    }
    for (const LedgerEntry& e : ledger) {
        s.values.push_back(static_cast<float>(e.balance));
    }
    const auto [low, high] = std::minmax_element(s.values.begin(), s.values.end());
    s.low = *low;
    // A flat ledger still gets some height: balances of 50 and 50 give low 50 and high 51.
    s.high = *high > *low ? *high : *low + 1.0F;
    return s;
}

StatsPlots::Series StatsPlots::roundWinShare(const PlayerStats& stats) {
    Series s;
    s.values = stats.winShareCurve();
    s.low = 0.0F;
    s.high = 1.0F;
    return s;
}

}  // namespace th
