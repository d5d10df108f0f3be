// The table itself: room, felt, the trick places, the pot, the trump symbol and the labels.
#pragma once

#include "screens/game/TableRefs.h"

namespace th {

class TableKit;

class TableLayout {
  public:
    // Card sizes on the table.
    static constexpr float kTrickCardWidth = 150.0F;
    static constexpr float kTrickCardHeight = 210.0F;

    static void build(TableKit& kit, TableRefs& refs);

  private:
    static void buildTrickPlaces(TableKit& kit, TableRefs& refs);
    static void buildPot(TableKit& kit, TableRefs& refs);
    static void buildTrumpSymbol(TableKit& kit, TableRefs& refs);
    static void buildLabels(TableKit& kit, TableRefs& refs);
};

}  // namespace th
