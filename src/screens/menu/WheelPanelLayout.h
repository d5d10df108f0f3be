// The fortune wheel on the menu: its icon with a dot while a spin waits, and the wheel's panel.
#pragma once

namespace th {

class Button;
class FortuneWheelManager;
class GameObject;
class MenuKit;
struct MenuRefs;
struct ShellContext;

class WheelPanelLayout {
  public:
    static constexpr const char* kPanel = "WheelPanel";
    static constexpr const char* kOpen = "WheelButton";
    static constexpr const char* kSpin = "WheelSpin";
    static constexpr const char* kClose = "CloseWheel";
    static constexpr const char* kFace = "WheelFace";
    static constexpr const char* kPrize = "WheelPrize";
    static constexpr const char* kHint = "WheelHint";
    // Shown once the day's spin is spent: a video watched to its end brings one more.
    static constexpr const char* kVideo = "WheelVideo";
    static constexpr int kSortingOrder = 520;

    static FortuneWheelManager& build(MenuKit& kit, MenuRefs& refs);

  private:
    static void buildWheel(MenuKit& kit, FortuneWheelManager& wheel, GameObject& dialog);
    static void buildControls(MenuKit& kit, FortuneWheelManager& wheel, GameObject& dialog,
                              const ShellContext& shell);
    static Button& buildVideo(MenuKit& kit, GameObject& dialog, const ShellContext& shell);
    static void buildIcon(MenuKit& kit, MenuRefs& refs, FortuneWheelManager& wheel);
};

}  // namespace th
