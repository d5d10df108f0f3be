// What happened in one simulated round, kept so the round can be checked afterwards.
#pragma once

#include <array>
#include <vector>

#include "cards/CardValue.h"
#include "cards/Move.h"

namespace th {

struct RoundRecord {
    bool sevensHigh = false;
    int trumpSuit = 0;
    std::array<int, 3> targets{};
    // The hands after the full deal, and after the exchange when the first trick starts.
    std::array<std::vector<CardValue>, 3> dealt;
    std::array<std::vector<CardValue>, 3> handsAtPlay;
    // The counts once the exchange has settled the carries.
    std::array<int, 3> countsAfterExchange{};
    // Every card in the order played.
    std::vector<Move> plays;
    // Tricks per seat as the table counted them, and the balances it recorded.
    std::array<int, 3> tricks{};
    std::array<int, 3> scores{};
};

}  // namespace th
