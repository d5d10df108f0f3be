// The table's "Cards left" button and the panel it slides in from the right edge.
#pragma once

namespace th {

class Engine;
class GameObject;
class RemainingCards;
class TableState;

class RemainingCardsPanel {
  public:
    static constexpr float kWidth = 576.0F;
    static constexpr float kHeight = 640.0F;
    static constexpr int kSortingOrder = 300;

    // The button goes under `parent` at the top right; the panel is a root of its own so that
    // it lies over the cards. `table` is the table controller (GameData is a TableState).
    static RemainingCards& build(Engine& engine, GameObject* parent, TableState& table);
};

}  // namespace th
