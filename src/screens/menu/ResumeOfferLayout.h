// The menu's "Resume the round in progress" panel, over everything else on the menu.
#pragma once

namespace th {

class MenuKit;
struct MenuRefs;

class ResumeOfferLayout {
  public:
    static void build(MenuKit& kit, MenuRefs& refs);
};

}  // namespace th
