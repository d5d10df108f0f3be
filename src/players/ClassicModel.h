// The Classic opponents' card rules on card masks, so a search can let a seat play by them.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "cards/CardValue.h"
#include "cards/Move.h"
#include "players/CardMask.h"

namespace th {

// What the table has recorded about empty suits, as the Classic rules read it: bit
// (seat - 1) * 4 + (suit - 1) for a seat recorded as holding none of the suit.
using VoidRecord = std::uint16_t;

// A seat playing by the Classic rules on a deal where its hand is known: the same cards the
// rules pick from the same hand and table, with the suits in a mask instead of lists.
struct ClassicModel {
    [[nodiscard]] static constexpr VoidRecord voidBit(int seat, int suit) {
        return static_cast<VoidRecord>(1U << ((seat - 1) * 4 + (suit - 1)));
    }

    // The card the seat plays now: first it records what its own hand shows about the next
    // two seats, as the rules do before every card. `remaining` is every card still in a hand.
    [[nodiscard]] static CardValue play(int seat, CardMask hand, int trumpSuit, CardMask remaining,
                                        std::span<const CardValue> trick, VoidRecord& voids);

    // Every suit whose unplayed cards are all in `hand` is recorded empty for `other`.
    static void addInfo(int other, CardMask hand, CardMask remaining, VoidRecord& voids);

    // What the table records when `seat` puts `card` on a trick that held `before` cards.
    static void record(int seat, CardValue card, int before, int ledSuit, int trumpSuit,
                       VoidRecord& voids);

    // Plays the round so far again on a deal (the hands as they are now), with the Classic
    // rules for the seats in `classicSeats` (bit seat - 1): how many of those seats' cards the
    // rules would not have played, and the table's record of empty suits as it stands now.
    struct Replay {
        int misses = 0;
        VoidRecord voids = 0;
    };
    [[nodiscard]] static Replay replay(std::span<const Move> played,
                                       const std::array<CardMask, 3>& handsNow, int trumpSuit,
                                       int classicSeats);
};

}  // namespace th
