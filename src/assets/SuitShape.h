// The four suit symbols as outlines: club, diamond, heart, spade.
#pragma once

#include "assets/Path.h"

namespace th {

class SuitShape {
  public:
    // Suit numbers of the deck: 1 Clubs, 2 Diamonds, 3 Hearts, 4 Spades. The symbol is `size`
    // tall, centred on (cx, cy) in the path's coordinates; upside down for the lower half of a
    // card. Other suit numbers add nothing.
    static void add(Path& path, int suit, float cx, float cy, float size, bool upsideDown = false);
    [[nodiscard]] static bool isRed(int suit) { return suit == 2 || suit == 3; }
    // Width of the symbol relative to its height.
    [[nodiscard]] static float aspect(int suit);
};

}  // namespace th
