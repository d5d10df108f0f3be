// "How to play" at the table: its button on the top bar and the rules over a dimmed table.
#pragma once

namespace th {

class Engine;
class GameObject;
class TableRules;

class RulesPanel {
  public:
    // Over the table's panels and the last trick, under the quit question.
    static constexpr int kSortingOrder = 700;
    static constexpr const char* kButtonName = "RulesButton";
    static constexpr const char* kCloseName = "CloseRules";

    // The button goes under `parent` on the top bar; the rules are a root of their own.
    static TableRules& build(Engine& engine, GameObject* parent);
};

}  // namespace th
