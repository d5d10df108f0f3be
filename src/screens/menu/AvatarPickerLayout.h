// The avatar picker (four avatars and a picture of the player's own) and the game's own
// chooser panel for that picture.
#pragma once

namespace th {

class GameObject;
class MenuKit;
struct MenuRefs;

class AvatarPickerLayout {
  public:
    static constexpr int kSortingOrder = 540;
    // Builds the hidden picker, UserDP and MediaSelector on the menu's manager; returns the
    // picker's root.
    static GameObject& build(MenuKit& kit, MenuRefs& refs);

  private:
    static GameObject& buildChooser(MenuKit& kit);
};

}  // namespace th
