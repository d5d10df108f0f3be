// "How to play" at the table: the rules over a table that waits, its clock stopped, until they
// close again.
#pragma once

#include "platform/Component.h"

namespace th {

class GameObject;

// Opened from the table's own button. The table's clock stands still while the rules are up, so
// no wait, motion or turn moves on beneath them; closing gives back the pace the player chose.
class TableRules final : public Cloneable<TableRules> {
  public:
    GameObject* panel = nullptr;  // the rules over a dimmed table; set by the layout

    void open();
    void close();
    [[nodiscard]] bool isOpen() const;

    void remapReferences(const ObjectMap& map) override { map.remapInPlace(panel); }

  protected:
    void awake() override;
};

}  // namespace th
