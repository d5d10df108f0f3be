// "How to play" at the table: the table waits beneath the rules and goes on where it was.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "platform/Engine.h"
#include "players/TrumpSelection.h"
#include "players/User.h"
#include "screens/game/HandRowLayout.h"
#include "screens/game/TrumpPanelLayout.h"
#include "screens/table_panels/RulesPanel.h"
#include "shell/GameSpeed.h"
#include "shell/TableRules.h"
#include "table/GameData.h"

namespace th {
namespace {

// Checks that the rules hold the table by setting the time scale to 0 and give back the earlier
// pace when they close. Nothing on the table is reset meanwhile, so a deal or an open trump choice
// goes on from where it stood. The question about leaving stops time in the same way, so the tests
// also lay one over the other and check that closing the upper one does not set the table running.
class TableRulesTest : public TableFixture {
  protected:
    [[nodiscard]] bool rulesOpen() const { return driver->isActive("RulesDim").value_or(false); }
    [[nodiscard]] bool trumpPanelUp() {
        return table().getComponent<TrumpSelection>()->panelShown();
    }
};

TEST_F(TableRulesTest, TheTableWaitsUnderTheRulesAndTheFirstTapAfterThemCounts) {
    // Stored before the table opens. With the fast pace in use, the check after closing shows that
    // the chosen rate returns and not simply 1.0.
    GameSpeed::store(store, GameSpeed::Pace::Fast);
    nextTargets({2, 3, 5});
    openTable();
    ASSERT_TRUE(runUntil([&] { return user().myHand.size() == 5; }, 20.0, "the first five"));
    const auto handBefore = user().myHand;
    ASSERT_TRUE(driver->tap(RulesPanel::kButtonName));
    EXPECT_TRUE(rulesOpen());
    EXPECT_DOUBLE_EQ(engine->time().timeScale(), 0.0);
    // As long as the whole wait allowed for the first five cards, so a deal still running under
    // the rules would show in the hand.
    driver->advance(20.0);
    EXPECT_EQ(user().myHand, handBefore) << "no card was dealt under the rules";
    EXPECT_FALSE(trumpPanelUp());
    EXPECT_FALSE(driver->tap(HandRowLayout::slotName(0))) << "the rules cover the table";

    ASSERT_TRUE(driver->tap(RulesPanel::kCloseName));
    EXPECT_FALSE(rulesOpen());
    EXPECT_DOUBLE_EQ(engine->time().timeScale(), GameSpeed::kFastRate)
        << "the chosen pace comes back";
    ASSERT_TRUE(runUntil([&] { return trumpPanelUp(); }, 20.0, "the trump panel"));

    // Opened again at the panel: the panel's choice waits, and the first tap after closing
    // names trump.
    ASSERT_TRUE(driver->tap(RulesPanel::kButtonName));
    driver->advance(5.0);
    EXPECT_TRUE(trumpPanelUp());
    // Zero means that no trump is named yet.
    EXPECT_EQ(table().trumpSuit, 0);
    ASSERT_TRUE(driver->tap("RulesDim")) << "a tap beside the rules closes them too";
    EXPECT_FALSE(rulesOpen());
    ASSERT_TRUE(driver->tap(TrumpPanelLayout::buttonName(2)));
    EXPECT_EQ(table().trumpSuit, 2);
}

TEST_F(TableRulesTest, TheBackKeyClosesTheRulesBeforeItAsksAboutLeaving) {
    openTable();
    driver->advance(1.0);
    ASSERT_TRUE(driver->tap(RulesPanel::kButtonName));
    driver->back();
    EXPECT_FALSE(rulesOpen());
    EXPECT_DOUBLE_EQ(engine->time().timeScale(), 1.0) << "the table runs again, no question";
    EXPECT_EQ(engine->screens().currentName(), "Game");
    driver->back();
    EXPECT_DOUBLE_EQ(engine->time().timeScale(), 0.0) << "the next back asks about leaving";

    // The question over the rules: No leaves the table waiting under the rules.
    ASSERT_TRUE(driver->tap("QuitNo"));
    ASSERT_TRUE(driver->tap(RulesPanel::kButtonName));
    // Closing the window raises the question even with the rules open, where the back key would
    // only close the rules.
    driver->closeWindow();
    ASSERT_TRUE(driver->tap("QuitNo"));
    EXPECT_TRUE(rulesOpen());
    // The rules are still open, so answering No must leave time stopped; only closing them brings
    // back 1.0.
    EXPECT_DOUBLE_EQ(engine->time().timeScale(), 0.0);
    ASSERT_TRUE(driver->tap(RulesPanel::kCloseName));
    EXPECT_DOUBLE_EQ(engine->time().timeScale(), 1.0);
}

}  // namespace
}  // namespace th
