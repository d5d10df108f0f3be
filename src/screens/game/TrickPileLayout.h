// The small face-down piles beside each seat that its won tricks are swept to.
#pragma once

#include <array>

#include "platform/Vec3.h"
#include "screens/game/TableRefs.h"

namespace th {

class ScreenKit;

class TrickPileLayout {
  public:
    static constexpr float kCardWidth = 66.0F;
    static constexpr float kCardHeight = 92.0F;
    // Beside each seat, clear of its hand, its count label, the trick and the hint line.
    static constexpr std::array<Vec3, 3> kPlaces{
        {{-560.0F, -120.0F, 0.0F}, {560.0F, -120.0F, 0.0F}, {-610.0F, -300.0F, 0.0F}}};

    static void build(ScreenKit& kit, TableRefs& refs);
};

}  // namespace th
