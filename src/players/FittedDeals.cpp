// Drawing deals and keeping those the Classic rules explain.
#include "players/FittedDeals.h"

#include <algorithm>

#include "players/DealSampler.h"

namespace th {

std::vector<FittedDeal> fittedDeals(const SeatView& view, int ruleSeats, int wanted,
                                    Random& random) {
    // Most records let a deal fit within a few tries; a long round of rule cards needs more.
    constexpr int kDrawsPerDeal = 40;
    const DealSampler sampler(view);
    const int mask = ruleSeats & ~(1 << (view.seat - 1));
    const auto want = static_cast<std::size_t>(std::max(wanted, 0));
    std::vector<FittedDeal> fit;
    std::vector<FittedDeal> near;
    const int draws = mask == 0 ? wanted : wanted * kDrawsPerDeal;
    for (int i = 0; i < draws && fit.size() < want; ++i) {
        const auto hands = sampler.sample(random);
        if (!hands) {
            break;
        }
        const auto replay = ClassicModel::replay(view.played, *hands, view.trumpSuit, mask);
        (replay.misses == 0 ? fit : near).push_back({*hands, replay.voids, replay.misses});
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const FittedDeal& a, const FittedDeal& b) { return a.misses < b.misses; });
    for (std::size_t i = 0; fit.size() < want && i < near.size(); ++i) {
        fit.push_back(near[i]);
    }
    return fit;
}

}  // namespace th
