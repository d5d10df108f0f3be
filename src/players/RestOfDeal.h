// The cards a seat has not yet been dealt when it names trump from its first five.
#pragma once

#include <array>

#include "platform/Random.h"
#include "players/CardMask.h"
#include "players/SeatView.h"

namespace th {

// One way the rest of the deal may fall: five more cards for the seat, ten for each other seat.
// Were the seat to defer, the next two cards of the deck would come to it and decide trump:
// those are `deciding`, any two of the cards still to come, both among its five new cards.
struct RestOfDeal {
    std::array<CardMask, 3> hands{};  // index seat - 1
    std::array<CardValue, 2> deciding{};

    // Each way equally likely.
    [[nodiscard]] static RestOfDeal draw(const SeatView& view, Random& random);
    // The value of deferring, from the value of each suit as trump (index suit - 1): the higher
    // deciding card names trump; on equal ranks the seat picks the better of the two suits.
    [[nodiscard]] int deferredValue(const std::array<int, 5>& values) const;
};

}  // namespace th
