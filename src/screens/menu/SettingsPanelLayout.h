// The settings panel that slides in from the right: sevens high, sound and adverts.
#pragma once

namespace th {

class GameObject;
class MenuKit;
class Settings;
struct ShellContext;

class SettingsPanelLayout {
  public:
    static constexpr float kWidth = 660.0F;

    // The panel rests off screen; its button on the top bar slides it in.
    static Settings& build(MenuKit& kit, GameObject* parent, ShellContext& shell);

  private:
    static void buildRows(MenuKit& kit, Settings& settings, GameObject& panel);
    // The rows whose button steps through a few choices: the game's speed, the opponents.
    static void buildChoices(MenuKit& kit, Settings& settings, GameObject& panel);
    static void buildVolume(MenuKit& kit, Settings& settings, GameObject& panel);
};

}  // namespace th
