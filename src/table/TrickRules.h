// Who wins a trick, and which cards a hand may play to it.
#pragma once

#include <span>
#include <vector>

#include "cards/CardValue.h"
#include "cards/Move.h"

namespace th {

class TrickRules {
  public:
    // The seat that wins the trick: high sevens first, then the highest trump, then the
    // highest card of the led suit. 0 for an empty trick.
    [[nodiscard]] static int winner(std::span<const Move> trick, int trumpSuit);

    // A card may be played when it is held and follows the led suit, or the hand has none of it.
    [[nodiscard]] static bool isLegal(std::span<const CardValue> hand, std::span<const Move> trick,
                                      CardValue card);
    // The legal cards of the hand, in hand order.
    [[nodiscard]] static std::vector<CardValue> legalMoves(std::span<const CardValue> hand,
                                                           std::span<const Move> trick);
};

}  // namespace th
