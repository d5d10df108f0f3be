// The settings panel's opponents: a press switches Classic and Expert, kept and read by the table.
#include <string>

#include "AppFixture.h"
#include "players/ExpertTable.h"
#include "shell/OpponentLevel.h"
#include "table/GameData.h"

namespace th::test {
namespace {

// Drives the menu by taps to switch the opponents button, then starts a table and asks its expert
// object which seats it plays. The choice travels from the button through the store to the table,
// so the press has to come before Play. A store that was never written stands for Classic.
class OpponentsSettingTest : public AppFixture {};

TEST_F(OpponentsSettingTest, APressShowsAndKeepsExpertAndTheNextTableSeatsIt) {
    openMenu();
    tap("SettingsButton");
    driver.advance(0.5);
    EXPECT_EQ(text("OpponentsButton"), "Classic");
    tap("OpponentsButton");
    EXPECT_EQ(text("OpponentsButton"), "Expert");
    EXPECT_EQ(OpponentLevel::stored(store), OpponentLevel::Level::Expert);
    EXPECT_EQ(store.getInt(OpponentLevel::KEY), 1);
    tap("CloseSettings");
    driver.advance(0.5);
    tap("Play");
    ASSERT_TRUE(reach("Game"));
    ASSERT_NE(expertNow(), nullptr);
    EXPECT_TRUE(expertNow()->expertOpponents);
    EXPECT_TRUE(expertNow()->playsSeat(1));
    EXPECT_TRUE(expertNow()->playsSeat(2));
    EXPECT_FALSE(expertNow()->playsSeat(3)) << "the player's seat is the player's";
}

TEST_F(OpponentsSettingTest, AFreshStoreSeatsClassicOpponents) {
    openMenu();
    tap("SettingsButton");
    driver.advance(0.5);
    EXPECT_EQ(text("OpponentsButton"), "Classic");
    tap("CloseSettings");
    driver.advance(0.5);
    tap("Play");
    ASSERT_TRUE(reach("Game"));
    // The expert object exists on a Classic table too, so the difference shows in the seats it
    // claims, not in a null pointer.
    ASSERT_NE(expertNow(), nullptr);
    EXPECT_FALSE(expertNow()->playsSeat(1));
    EXPECT_FALSE(expertNow()->playsSeat(2));
}

}  // namespace
}  // namespace th::test
