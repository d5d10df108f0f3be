// Every text a player reads is at least 11 pixels tall in an 800x450 window: the menu with each
// of its panels open, the table and the score card.
#include <cmath>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "platform/Canvas.h"
#include "players/AutoPlayer.h"

namespace th::test {
namespace {

class TextSizeTest : public AppFixture {
  protected:
    static constexpr float kSmallWindowHeight = 450.0F;
    static constexpr float kSmallestPixels = 11.0F;

    // The shown labels with text, lettered below the smallest size in the small window.
    [[nodiscard]] std::vector<std::string> tooSmall() const {
        std::vector<std::string> found;
        const float pixelsPerUnit = kSmallWindowHeight / Canvas::kHeight;
        engine.scene().forEach(
            [&](GameObject& o) {
                const auto* label = o.getComponent<Label>();
                if (label == nullptr || !label->isActiveAndEnabled() || label->text().empty() ||
                    !o.activeInHierarchy()) {
                    return;
                }
                const Vec2 up = o.worldMatrix().yAxis2D();
                const float scale = std::sqrt(up.x * up.x + up.y * up.y);
                const float pixels = label->fontSize() * scale * pixelsPerUnit;
                if (pixels + 0.01F < kSmallestPixels) {
                    found.push_back(o.name() + " [" + label->text().substr(0, 24) + "] " +
                                    std::to_string(pixels) + " px");
                }
            },
            false);
        return found;
    }
    void expectReadable(const std::string& where) {
        const std::vector<std::string> small = tooSmall();
        std::string list;
        for (const std::string& s : small) {
            list += "\n  " + s;
        }
        EXPECT_TRUE(small.empty()) << where << ":" << list;
    }
};

TEST_F(TextSizeTest, TheMenuAndEachOfItsPanelsReadAtElevenPixels) {
    openMenu();
    driver.advance(1.0);
    expectReadable("the menu");
    for (const char* opener :
         {"SettingsButton", "HowToPlay", "StatisticsButton", "AchievementsButton", "QuestsButton",
          "ShopButton", "Badge", "WheelButton", "PrivateTable", "DailyRewardIcon"}) {
        tap(opener);
        driver.advance(0.6);
        expectReadable(opener);
        driver.back();
        driver.advance(0.6);
    }
}

TEST_F(TextSizeTest, TheTableAndTheScoreCardReadAtElevenPixels) {
    AutoPlayer::enabled = true;
    openMenu();
    tap("Play");
    ASSERT_TRUE(reach("Game"));
    for (int second = 0; second < 40 && screen() == "Game"; second += 4) {
        driver.advance(4.0);
        if (screen() == "Game") {
            expectReadable("the table at " + std::to_string(second) + " s");
        }
    }
    ASSERT_TRUE(driver.runUntil([&] { return screen() == "Scorecard"; }, 900.0));
    ASSERT_TRUE(reach("Scorecard"));
    expectReadable("the score card");
    tap("Review Round Button");
    expectReadable("the round review");
}

}  // namespace
}  // namespace th::test
