// The tips' bubble on the table and the places it shows at, one for each tip.
#pragma once

namespace th {

class Engine;
class GameObject;
class TableTips;
struct TableRefs;

class TipBubbleLayout {
  public:
    // Over the table, under its panels, the last trick and the rules.
    static constexpr int kSortingOrder = 250;
    static constexpr const char* kBubbleName = "TipBubble";
    static constexpr const char* kTextName = "TipText";
    static constexpr float kWidth = 720.0F;
    static constexpr float kHeight = 190.0F;

    // The tips' component goes on the table's manager, next to the components it looks at.
    static TableTips& build(Engine& engine, GameObject& manager, const TableRefs& refs);
};

}  // namespace th
