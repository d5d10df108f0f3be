// What a finished round settles: who won, what the player is paid and where the chips go.
#pragma once

#include <array>
#include <vector>

namespace th {

enum class RoundOutcome {
    PlayerWins,    // the player has the best positive balance
    PlayerLoses,   // an opponent has it and the player's balance is below zero
    PlayerSecond,  // an opponent has it and the player made the target
    NoWinner,      // no one is above the target: every stake goes back
};

// A stack of chips flying from the pot to a seat.
struct ChipFlight {
    int seat = 0;
    int amount = 0;
    bool operator==(const ChipFlight&) const = default;
};

struct RoundSettlement {
    RoundOutcome outcome = RoundOutcome::NoWinner;
    int winner = 0;      // the seat with the best positive balance, 0 if none
    bool counts = true;  // false for a deal played again, which moves no coins or counters
    // Coins paid to the player: on a win, second place or no winner of a counted round, even
    // when the stake was nothing.
    bool paid = false;
    int payout = 0;
    // The player's winning streaks grow on a win and break on a loss or second place.
    bool streakGrows = false;
    bool streakBreaks = false;
    std::vector<ChipFlight> flights;  // in the order they leave the pot

    bool operator==(const RoundSettlement&) const = default;
};

// The settlement of a round from the seats' balances (seat i + 1 in entry i) and the stake each
// seat put in the pot. A round that does not count (a deal played again) pays nothing and moves
// no streak, though its outcome is the same.
[[nodiscard]] RoundSettlement settleRound(const std::array<int, 3>& balances, int stake,
                                          bool counts);

}  // namespace th
