// Paying for a theme article, or offering the coin video when the balance is short.
#include "profile/BuyItemManager.h"

#include <string>

#include "cards/Constants.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "profile/ThemeManager.h"
#include "profile/UserProfileManager.h"

namespace th {

void BuyItemManager::onEnable() {
    const bool shortOfCoins = UserProfileManager::Coins() < cost;
    if (PurchaseItem != nullptr) {
        PurchaseItem->setActive(!shortOfCoins);
    }
    if (WatchVideo != nullptr) {
        WatchVideo->setActive(shortOfCoins);
    }
    const std::string price = std::to_string(cost);
    if (purchaseText != nullptr) {
        purchaseText->setText("Buy it for " + price + " coins?");
    }
    if (videoText != nullptr) {
        videoText->setText("It costs " + price + " coins. Watch a video for " +
                           std::to_string(Constants::AD_REWARD) + " more?");
    }
}

void BuyItemManager::BuyItem() {
    if (UserProfileManager::Coins() < cost) {
        return;
    }
    bool saved = false;
    {
        // A kill or a failed write never takes the coins without the article, or the reverse.
        SettingsStore::Transaction purchase(UserProfileManager::store());
        UserProfileManager::MoveCoins(-cost, "purchase");
        if (shop != nullptr) {
            shop->AddToBoughtItemList(id, themeItem);
            shop->Select(id, themeItem);
        }
        saved = purchase.commit();
    }
    if (!saved && shop != nullptr) {
        // The store kept neither: the grids show what it holds.
        shop->Rebuild();
    }
    if (profile != nullptr) {
        profile->UpdateProfile();
    }
    Close();
}

void BuyItemManager::WatchVideoAd() {
    if (showCoinVideo) {
        showCoinVideo();
    } else {
        Log::line("No video to show");
    }
    Close();
}

void BuyItemManager::Close() {
    gameObject().setActive(false);
}

void BuyItemManager::remapReferences(const ObjectMap& map) {
    map.remapInPlace(shop);
    map.remapInPlace(profile);
    map.remapInPlace(PurchaseItem);
    map.remapInPlace(WatchVideo);
    map.remapInPlace(purchaseText);
    map.remapInPlace(videoText);
}

}  // namespace th
