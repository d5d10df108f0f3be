// The dealer at the head of the table, its speech bubble and the tip controls.
#pragma once

#include "screens/game/TableRefs.h"

namespace th {

class Dealer;
class ScreenKit;

class DealerLayout {
  public:
    // The tip amount buttons step by this much.
    static constexpr int kTipStep = 100;

    static void build(ScreenKit& kit, TableRefs& refs);
    // Binds the tip controls to the dealer component.
    static void wire(ScreenKit& kit, Dealer& dealer, const TableRefs& refs);
};

}  // namespace th
