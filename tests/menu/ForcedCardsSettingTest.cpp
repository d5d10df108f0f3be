// The settings panel's "Play forced cards": on for a fresh store, a tap keeps it off, and the
// panel shows what the store holds when the menu opens again.
#include "AppFixture.h"
#include "platform/Toggle.h"
#include "shell/ForcedCards.h"

namespace th::test {
namespace {

class ForcedCardsSettingTest : public AppFixture {
  protected:
    [[nodiscard]] bool toggleOn() {
        return engine.find("ForcedToggle")->getComponent<Toggle>()->isOn();
    }
    void openSettings() {
        openMenu();
        tap("SettingsButton");
        driver.advance(0.5);
    }
};

TEST_F(ForcedCardsSettingTest, OnForAFreshStoreAndEachTapKeepsTheOtherState) {
    openSettings();
    EXPECT_EQ(text("ForcedLabel"), "Play forced cards");
    EXPECT_TRUE(toggleOn());
    EXPECT_TRUE(ForcedCards::on(store));
    tap("ForcedToggle");
    EXPECT_FALSE(toggleOn());
    EXPECT_EQ(store.getInt(ForcedCards::KEY), ForcedCards::kOff);
    EXPECT_FALSE(ForcedCards::on(store));
    tap("ForcedToggle");
    EXPECT_EQ(store.getInt(ForcedCards::KEY), ForcedCards::kOn);
    tap("ForcedToggle");
    tap("CloseSettings");
    driver.advance(0.5);
    openSettings();
    EXPECT_FALSE(toggleOn()) << "the panel reads the store when the menu opens";
}

}  // namespace
}  // namespace th::test
