// The purchase popup: pay for an article with coins, or, when they are short, watch a video
// that pays coins.
#pragma once

#include <functional>

#include "cards/Enums.h"
#include "platform/Component.h"

namespace th {

class GameObject;
class Label;
class ThemeManager;
class UserProfileManager;

class BuyItemManager final : public Cloneable<BuyItemManager> {
  public:
    // The article on offer, set by ThemeManager::BuyItem before the popup opens.
    int id = 0;
    int cost = 0;
    Enums::ThemeItem themeItem = Enums::ThemeItem::CardFace;

    // The two offers; exactly one shows while the popup is open.
    GameObject* PurchaseItem = nullptr;
    GameObject* WatchVideo = nullptr;
    // The lines that name the price in each offer, when the layout has them.
    Label* purchaseText = nullptr;
    Label* videoText = nullptr;
    // The shop whose article is on offer, and the profile that shows the coins left.
    ThemeManager* shop = nullptr;
    UserProfileManager* profile = nullptr;
    // Asks the ad controller for the rewarded video that pays coins.
    std::function<void()> showCoinVideo;

    // The pay button: coins, the bought list and the selection change together or not at all.
    void BuyItem();
    // The video button: the article is not bought by it; its tile can be pressed again.
    void WatchVideoAd();
    void Close();

    void remapReferences(const ObjectMap& map) override;

  protected:
    void onEnable() override;
};

}  // namespace th
