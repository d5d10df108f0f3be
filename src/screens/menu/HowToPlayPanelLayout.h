// The rules panel that slides in from the left: the game in six short rows.
#pragma once

namespace th {

class GameObject;
class MenuKit;
class Setting;

class HowToPlayPanelLayout {
  public:
    static constexpr float kWidth = 1240.0F;

    // The panel rests off screen; the menu's "How to play" button slides it in.
    static Setting& build(MenuKit& kit, GameObject* parent);
    // The rows, the keys last, on a panel kWidth wide; the table's rules show the same ones.
    static void buildRows(MenuKit& kit, GameObject& panel);
};

}  // namespace th
