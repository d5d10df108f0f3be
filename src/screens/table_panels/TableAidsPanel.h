// Lays out the aids at the player's seat: the "Claim" button, and the forced card that plays
// itself.
#pragma once

namespace th {

class Engine;
class TableClaim;
struct TableRefs;

class TableAidsPanel {
  public:
    // The button goes on the table's canvas; the components go on the table's controller.
    static TableClaim& build(Engine& engine, const TableRefs& refs);
};

}  // namespace th
