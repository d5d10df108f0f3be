// The player's badge on the menu's top bar: picture, name and coins; it opens the profile.
#pragma once

namespace th {

class MenuKit;
struct MenuRefs;

class BadgeLayout {
  public:
    static void build(MenuKit& kit, MenuRefs& refs);
};

}  // namespace th
