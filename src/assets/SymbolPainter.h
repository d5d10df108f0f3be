// Table symbols: trump badges for the four suits and the deferral, the target cards 5, 3 and 2,
// and the chip stack that flies between the seats and the pot.
#pragma once

#include "platform/Picture.h"

namespace th {

class SymbolPainter {
  public:
    static constexpr int badgeSize = 128;
    static constexpr int chipSize = 160;
    static constexpr int trumpCount = 5;   // suits 1..4, then the deferral
    static constexpr int targetCount = 3;  // 5, 3 and 2 tricks

    // Index 0..3: the suit (index + 1) on a round badge; 4: two cards and a question mark, for
    // a trump left to the next two cards.
    [[nodiscard]] static Picture trumpBadge(int index);
    // Index 0 shows 5, 1 shows 3, 2 shows 2: card-sized, as they fly like cards.
    [[nodiscard]] static Picture targetCard(int index);
    [[nodiscard]] static Picture chipStack();
};

}  // namespace th
