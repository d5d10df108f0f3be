// Deals of the unseen cards that also fit what seats known to play the Classic rules did.
#pragma once

#include <array>
#include <vector>

#include "platform/Random.h"
#include "players/CardMask.h"
#include "players/ClassicModel.h"
#include "players/SeatView.h"

namespace th {

struct FittedDeal {
    std::array<CardMask, 3> hands{};  // index seat - 1
    VoidRecord voids = 0;             // the table's record of empty suits on this deal
    int misses = 0;                   // cards the rule seats played that the rules would not have
};

// Up to `wanted` deals from the seat's sampler. With rule seats (bit seat - 1) the deals on
// which those seats would have played every card they did come first; when too few of them
// turn up in a fixed number of draws, the closest of the rest fill in, for a seat may hold a
// card the record cannot show. Fewer only when the record allows no deal.
[[nodiscard]] std::vector<FittedDeal> fittedDeals(const SeatView& view, int ruleSeats, int wanted,
                                                  Random& random);

}  // namespace th
