// What happened in one simulated round, kept so the round can be checked afterwards.
#pragma once

#include <array>
#include <vector>

#include "cards/CardValue.h"
#include "cards/Move.h"

namespace th {

// One card pulled in the exchange before the first trick, and the card handed back for it.
struct CardExchange {
    int puller = 0;  // seat 1..3
    int giver = 0;   // seat 1..3
    CardValue pulled;
    CardValue given;
    friend bool operator==(const CardExchange&, const CardExchange&) = default;
};

struct SimRound {
    bool sevensHigh = false;
    int trumpSuit = 0;
    std::array<int, 3> targets{};
    // The hands after the full deal, and after the exchange when the first trick starts.
    std::array<std::vector<CardValue>, 3> dealt;
    std::array<std::vector<CardValue>, 3> handsAtPlay;
    // The carries the exchange settles, the cards it moved in order, and the counts after it.
    std::array<int, 3> carries{};
    std::vector<CardExchange> exchanges;
    std::array<int, 3> countsAfterExchange{};
    // Every card in the order played.
    std::vector<Move> plays;
    // Tricks per seat as the table counted them, and the balances it recorded.
    std::array<int, 3> tricks{};
    std::array<int, 3> scores{};
};

}  // namespace th
