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

    static void build(ScreenKit& kit, TableRefs& refs);

  private:
    static void buildTrickPlaces(ScreenKit& kit, TableRefs& refs);
    static void buildPot(ScreenKit& kit, TableRefs& refs);
    static void buildTrumpSymbol(ScreenKit& kit, TableRefs& refs);
    static void buildLabels(ScreenKit& kit, TableRefs& refs);
};

}  // namespace th
