// The advert banner over the menu steps aside while a panel is open beneath it, so that no
// panel's title is hidden, and comes back over the bare menu.
#include <string>

#include "AppFixture.h"
#include "platform/OpacityGroup.h"
#include "platform/ScriptedWebClient.h"
#include "shell/AdView.h"
#include "shell/HouseAdClient.h"

namespace th::test {
namespace {

class BannerAsideTest : public AppFixture {
  protected:
    BannerAsideTest() {
        engine.services().setWeb(web);
        engine.services().setAds(adverts);
    }
    ~BannerAsideTest() override { engine.services().resetAds(); }

    // Shown and in reach: seen at full strength and taking taps.
    [[nodiscard]] bool bannerShown() const {
        const GameObject* banner = engine.find("AdBanner");
        if (banner == nullptr) {
            return false;
        }
        const auto* group = banner->getComponent<OpacityGroup>();
        return group->alpha() > 0.0F && group->blocksRaycasts();
    }

    ScriptedWebClient web;  // the feed does not answer: the adverts are drawn
    HouseAdClient adverts{engine, "http://127.0.0.1:9/feed.json"};
};

TEST_F(BannerAsideTest, EveryPanelOpensWithTheBannerOutOfTheWay) {
    openMenu();
    ASSERT_TRUE(driver.runUntil([&] { return bannerShown(); }, 10.0)) << "a banner over the menu";
    for (const char* opener : {"SettingsButton", "HowToPlay", "StatisticsButton",
                               "AchievementsButton", "QuestsButton", "ShopButton", "Badge"}) {
        SCOPED_TRACE(opener);
        tap(opener);
        driver.advance(0.5);
        EXPECT_FALSE(bannerShown()) << "the banner would lie over the panel's title";
        driver.back();
        driver.advance(0.5);
        EXPECT_TRUE(bannerShown()) << "back over the bare menu";
    }
}

}  // namespace
}  // namespace th::test
