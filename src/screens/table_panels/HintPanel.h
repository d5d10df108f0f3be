// Lays out the hint button, the line with the Expert's estimate and the glow over its choice.
#pragma once

namespace th {

class Engine;
class GameObject;
class TableHint;
struct TableRefs;

class HintPanel {
  public:
    // The objects go on the table's canvas; the component goes on the table's controller.
    static TableHint& build(Engine& engine, const TableRefs& refs);
};

}  // namespace th
