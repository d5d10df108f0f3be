// Sets of cards as bit masks, for the search: bit (suit - 1) * 10 + (rank - 7).
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "cards/CardValue.h"

namespace th {

using CardMask = std::uint64_t;

struct CardBits {
    static constexpr int kRanksPerSuit = 10;  // 7..16
    static constexpr int kLowestRank = 7;

    [[nodiscard]] static constexpr int index(CardValue c) {
        return (c.suit - 1) * kRanksPerSuit + (c.rank - kLowestRank);
    }
    [[nodiscard]] static constexpr CardMask bit(CardValue c) { return CardMask{1} << index(c); }
    [[nodiscard]] static constexpr CardValue card(int index) {
        return {index / kRanksPerSuit + 1, index % kRanksPerSuit + kLowestRank};
    }
    [[nodiscard]] static constexpr CardMask suit(int s) {
        return ((CardMask{1} << kRanksPerSuit) - 1) << ((s - 1) * kRanksPerSuit);
    }
    // The number of cards, inline: the search counts in its inner loop.
    [[nodiscard]] static constexpr int count(CardMask m) {
        m = m - ((m >> 1) & 0x5555555555555555ULL);
        m = (m & 0x3333333333333333ULL) + ((m >> 2) & 0x3333333333333333ULL);
        m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
        return static_cast<int>((m * 0x0101010101010101ULL) >> 56);
    }
    [[nodiscard]] static CardMask of(const std::vector<CardValue>& cards) {
        CardMask m = 0;
        for (CardValue c : cards) {
            m |= bit(c);
        }
        return m;
    }
    // Of the legal cards, where two of a suit have no other live card between them only the
    // higher: they take the same tricks. The high sevens beat trumps, so they stand alone.
    [[nodiscard]] static constexpr CardMask highestOfTouching(CardMask legal, CardMask live) {
        constexpr int kFirstHighSeven = 15;
        CardMask chosen = 0;
        for (CardMask rest = legal; rest != 0; rest &= rest - 1) {
            const int at = std::countr_zero(rest);
            const CardValue c = card(at);
            const CardMask above = live & suit(c.suit) & ~((CardMask{2} << at) - 1);
            const bool joinsNext = above != 0 && (legal >> std::countr_zero(above) & 1) != 0 &&
                                   card(std::countr_zero(above)).rank < kFirstHighSeven &&
                                   c.rank < kFirstHighSeven;
            if (!joinsNext) {
                chosen |= CardMask{1} << at;
            }
        }
        return chosen;
    }
    [[nodiscard]] static std::vector<CardValue> cards(CardMask m) {
        std::vector<CardValue> out;
        for (; m != 0; m &= m - 1) {
            out.push_back(card(std::countr_zero(m)));
        }
        return out;
    }
};

}  // namespace th
