// The private-table panel: the stepper for a quick table, and the slider with 3, 6 or 9 rounds.
#pragma once

namespace th {

class GameObject;
class MenuKit;
struct MenuRefs;

class PrivateTablePanelLayout {
  public:
    static constexpr float kTrackWidth = 520.0F;

    static void build(MenuKit& kit, MenuRefs& refs);

  private:
    static void buildStepper(MenuKit& kit, MenuRefs& refs, GameObject& dialog);
    static void buildSlider(MenuKit& kit, MenuRefs& refs, GameObject& dialog);
    static void buildRounds(MenuKit& kit, MenuRefs& refs, GameObject& dialog);
};

}  // namespace th
