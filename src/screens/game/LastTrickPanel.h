// Laying out the last-trick view over the table and wiring the trick piles to it.
#pragma once

#include <array>

#include "screens/game/TableRefs.h"

namespace th {

class Engine;
class LastTrickView;

class LastTrickPanel {
  public:
    // Over the table and its panels, under the quit question.
    static constexpr int kSortingOrder = 600;
    static constexpr float kWidth = 980.0F;
    static constexpr float kHeight = 640.0F;
    static constexpr std::array<float, 3> kCardX{-300.0F, 0.0F, 300.0F};

    static LastTrickView& build(Engine& engine, const TableRefs& refs);
};

}  // namespace th
