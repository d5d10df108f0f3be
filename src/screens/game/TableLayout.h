// The table itself: room, felt, the trick places, the pot, the trump symbol and the labels.
#pragma once

#include "screens/game/TableRefs.h"

namespace th {

class ScreenKit;

class TableLayout {
  public:
    // Card sizes on the table.
    static constexpr float kTrickCardWidth = 150.0F;
    static constexpr float kTrickCardHeight = 210.0F;

    // The felt and what lies on it under the seats.
    static void build(ScreenKit& kit, TableRefs& refs);
    // The trick places and the message line; built after the seats and the dealer so that a
    // card in play is drawn over the opponents' fans and the message over the cards.
    static void buildCardsInPlay(ScreenKit& kit, TableRefs& refs);

  private:
    static void buildTrickPlaces(ScreenKit& kit, TableRefs& refs);
    static void buildPot(ScreenKit& kit, TableRefs& refs);
    static void buildTrumpSymbol(ScreenKit& kit, TableRefs& refs);
    static void buildRoundCounter(ScreenKit& kit, TableRefs& refs);
    static void buildMessageLine(ScreenKit& kit, TableRefs& refs);
};

}  // namespace th
