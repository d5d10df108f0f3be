// One card played to a trick by one seat.
#pragma once

#include "cards/CardValue.h"

namespace th {

struct Move {
    int playerID = 0;  // seat 1..3
    CardValue cardValue;

    constexpr Move() = default;
    constexpr Move(CardValue c, int pID) : playerID(pID), cardValue(c) {}

    friend constexpr bool operator==(const Move&, const Move&) = default;
};

}  // namespace th
