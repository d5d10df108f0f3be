// The fortune wheel from the menu: its icon and dot, the panel over the menu, a spin easing to
// its sector with the badge following at the stop, the keys, and a new day.
#include <string>

#include "AppFixture.h"
#include "platform/Control.h"
#include "platform/GameObject.h"
#include "platform/KeyboardFocus.h"
#include "platform/LocalClock.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/FortuneWheelRule.h"
#include "screens/menu/RewardDot.h"

namespace th::test {
namespace {

class WheelPanelTest : public AppFixture {
  protected:
    WheelPanelTest() { engine.services().setClock(clock); }

    [[nodiscard]] bool dotShown() const { return shown("MainCanvas/WheelButton/RewardDot"); }
    [[nodiscard]] int badgeCoins() const { return std::stoi(text("BadgeCoins")); }
    [[nodiscard]] FortuneWheelManager& wheel() const {
        return *engine.find("FortuneWheel")->getComponent<FortuneWheelManager>();
    }

    FixedLocalClock clock{LocalDateTime{2026, 12, 24, 10, 0, 0, 0, 60}};
};

TEST_F(WheelPanelTest, TheWheelOpensFromTheMenuAndPaysWhenItStops) {
    openMenu();
    EXPECT_TRUE(dotShown()) << "a first spin waits";
    EXPECT_EQ(text("MainCanvas/WheelButton/WheelCaption"), "Wheel");
    tap("WheelButton");
    ASSERT_TRUE(shown("WheelPanel"));
    EXPECT_EQ(text("WheelPrize"), "0");
    EXPECT_EQ(text("WheelHint"), "Your free spin is ready");
    EXPECT_FALSE(driver.tap("Play").ok) << "the panel covers the menu";

    tap("WheelSpin");
    const int prize =
        FortuneWheelRule::prizeFor(FortuneWheelRule::restingAngle(wheel().finalAngle));
    driver.advance(2.0);
    EXPECT_EQ(text("WheelHint"), "Good luck!");
    EXPECT_EQ(badgeCoins(), 10000) << "the badge follows at the stop";
    EXPECT_FALSE(dotShown());
    EXPECT_FALSE(driver.tap("WheelSpin").ok) << "no second spin while it turns";
    driver.advance(2.6);
    EXPECT_EQ(badgeCoins(), 10000 + prize);
    EXPECT_EQ(text("WheelPrize"), std::to_string(prize));
    EXPECT_EQ(text("WheelHint"), "Next free spin tomorrow");
    EXPECT_FALSE(driver.tap("WheelSpin").ok) << "one free spin a day";

    driver.back();
    driver.frame();
    EXPECT_FALSE(shown("WheelPanel")) << "the back key closes the wheel first";
    EXPECT_EQ(screen(), "Menu");
}

TEST_F(WheelPanelTest, EnterSpinsTheWheelAndTheKeysReachItsClose) {
    openMenu();
    tap("WheelButton");
    driver.key(Key::Enter);
    driver.frame();
    EXPECT_TRUE(wheel().isStarted) << "the spin is the panel's usual choice";
    driver.advance(4.5);
    const auto* focus = engine.find(KeyboardFocus::kObjectName)->getComponent<KeyboardFocus>();
    driver.key(Key::Tab);
    ASSERT_NE(focus->focused(), nullptr);
    EXPECT_EQ(focus->focused()->gameObject().name(), "CloseWheel") << "the spent spin is skipped";
    driver.key(Key::Enter);
    driver.frame();
    EXPECT_FALSE(shown("WheelPanel"));
}

TEST_F(WheelPanelTest, ANewDayOnTheClockBringsTheDotAndTheSpinBack) {
    openMenu();
    tap("WheelButton");
    tap("WheelSpin");
    driver.advance(4.5);
    tap("CloseWheel");
    EXPECT_FALSE(dotShown());
    clock.set({2026, 12, 25, 8, 0, 0, 0, 60});
    RewardDot::refreshAll();
    EXPECT_TRUE(dotShown());
    tap("WheelButton");
    tap("WheelSpin");
    EXPECT_EQ(store.getString("LastDateSpin"), "2026-12-25");
}

TEST_F(WheelPanelTest, AVideoWatchedForASpinShowsTheDotAndOpensTheSpin) {
    openMenu();
    tap("WheelButton");
    tap("WheelSpin");
    driver.advance(4.5);
    tap("CloseWheel");
    FortuneWheelManager::AvailSpin();
    driver.frame();
    EXPECT_TRUE(dotShown());
    tap("WheelButton");
    tap("WheelSpin");
    EXPECT_TRUE(wheel().isStarted);
}

}  // namespace
}  // namespace th::test
