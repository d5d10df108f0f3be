// The three seats: the opponents at the left and right, the player at the bottom.
#pragma once

#include "platform/Vec3.h"
#include "screens/game/TableRefs.h"

namespace th {

class Bot;
class ScreenKit;

class SeatLayout {
  public:
    static void build(ScreenKit& kit, TableRefs& refs);

  private:
    static void buildOpponent(ScreenKit& kit, TableRefs& refs, int seat);
    static void buildPlayer(ScreenKit& kit, TableRefs& refs);
    static void buildCardSpot(ScreenKit& kit, TableRefs& refs, int seat, Vec3 position);
    static void buildFan(ScreenKit& kit, TableRefs& refs, Bot& bot, int seat);
};

}  // namespace th
