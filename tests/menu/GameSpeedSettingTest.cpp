// The settings panel's game speed: a press moves to the next pace, kept and used by the table.
#include <string>

#include "AppFixture.h"
#include "shell/GameSpeed.h"
#include "table/GameData.h"

namespace th::test {
namespace {

// Presses the speed button in the settings and checks its text, the stored pace and the engine's
// time scale. The pace is kept in the store, and the table takes it up on opening while the menu
// stays at 1.0.
class GameSpeedSettingTest : public AppFixture {};

TEST_F(GameSpeedSettingTest, EachPressShowsAndKeepsTheNextPaceAndTheTableRunsAtIt) {
    openMenu();
    tap("SettingsButton");
    driver.advance(0.5);
    EXPECT_EQ(text("SpeedButton"), "Normal");
    struct Step {
        const char* shown;
        GameSpeed::Pace kept;
    };
    // From Normal the presses go to Fast and then Slow, so the table opened below must run at the
    // slow rate.
    for (const Step& step :
         {Step{"Fast", GameSpeed::Pace::Fast}, Step{"Slow", GameSpeed::Pace::Slow}}) {
        tap("SpeedButton");
        EXPECT_EQ(text("SpeedButton"), step.shown);
        EXPECT_EQ(GameSpeed::stored(store), step.kept);
    }
    tap("CloseSettings");
    driver.advance(0.5);
    EXPECT_DOUBLE_EQ(engine.time().timeScale(), 1.0) << "the menu keeps the game's pace";
    tap("Play");
    ASSERT_TRUE(reach("Game"));
    ASSERT_NE(tableNow(), nullptr);
    EXPECT_DOUBLE_EQ(engine.time().timeScale(), GameSpeed::kSlowRate);
}

TEST_F(GameSpeedSettingTest, APaceStoredAsSomethingElseShowsAsNormal) {
    // Stored before the menu opens, so the panel meets a value that is no pace and falls back to
    // Normal.
    store.setString(GameSpeed::KEY, "very fast");
    openMenu();
    tap("SettingsButton");
    driver.advance(0.5);
    EXPECT_EQ(text("SpeedButton"), "Normal");
}

}  // namespace
}  // namespace th::test
