// The profile panel: the player's picture, name with its editor, and the lasting statistics.
#pragma once

namespace th {

class GameObject;
class MenuKit;
struct MenuRefs;

class ProfilePanelLayout {
  public:
    static void build(MenuKit& kit, MenuRefs& refs);

  private:
    static void buildNameEditor(MenuKit& kit, MenuRefs& refs, GameObject& dialog);
    static void buildStatistics(MenuKit& kit, MenuRefs& refs, GameObject& dialog);
};

}  // namespace th
