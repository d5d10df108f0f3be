// The three seats: the opponents at the left and right, the player at the bottom.
#pragma once

#include "platform/Vec3.h"
#include "screens/game/TableRefs.h"

namespace th {

class Bot;
class TableKit;

class SeatLayout {
  public:
    static void build(TableKit& kit, TableRefs& refs);

  private:
    static void buildOpponent(TableKit& kit, TableRefs& refs, int seat);
    static void buildPlayer(TableKit& kit, TableRefs& refs);
    static void buildCardSpot(TableKit& kit, TableRefs& refs, int seat, Vec3 position);
    static void buildFan(TableKit& kit, TableRefs& refs, Bot& bot, int seat);
};

}  // namespace th
