// The theme shop panel: four tabs over four grids of articles, and the purchase popup.
#pragma once

#include <functional>

namespace th {

class GameObject;
class MenuKit;
class ThemeManager;
class UserProfileManager;
struct MenuRefs;

class ShopPanelLayout {
  public:
    static constexpr int kSortingOrder = 520;
    // Builds the shop's icon on the menu, the hidden panel, the shop on the menu's manager and
    // the popup.
    static ThemeManager& build(MenuKit& kit, MenuRefs& refs);

  private:
    static GameObject& buildTemplate(MenuKit& kit, GameObject& parent, const char* name);
    static void buildTabs(MenuKit& kit, GameObject& dialog, ThemeManager& shop);
    static void buildPopup(MenuKit& kit, ThemeManager& shop, UserProfileManager* profile,
                           std::function<void()> showCoinVideo);
};

}  // namespace th
