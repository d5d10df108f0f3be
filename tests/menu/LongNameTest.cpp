// A name of 20 to 24 letters fits every place it is shown: smaller first, then cut with an
// ellipsis, on one line, never below the size that reads in a small window.
#include "screens/FittedName.h"

#include <algorithm>
#include <string>

#include "AppFixture.h"
#include "platform/Label.h"
#include "players/AutoPlayer.h"
#include "players/RandomPlayerManager.h"

namespace th::test {
namespace {

TEST(FittedNameTest, ANameShrinksThenIsCutWithAnEllipsis) {
    struct Case {
        const char* name;
        float width;
        float size;
        const char* shown;
        float shownSize;
    };
    for (const Case& c : {
             Case{"Guest", 300.0F, 42.0F, "Guest", 42.0F},
             // 20 letters at 32: 358.4 wide; at the floor, 30.5, it is 341.6, still over: cut.
             Case{"Alexandra Montgomery", 300.0F, 32.0F, "Alexandra Montgo\u2026", 30.5F},
             // 13 letters at 42 in 300: 305.8 wide; 41.2 fits.
             Case{"Alan Mathison", 300.0F, 42.0F, "Alan Mathison", 300.0F / (13 * 0.56F)},
             // 24 letters at 48 shrink as far as 70%, and keep 14 letters.
             Case{"Maximilian Alexander Von", 300.0F, 48.0F, "Maximilian Ale\u2026", 33.6F},
             // At 42, 70% would be under the floor: they stop there and keep 16 letters.
             Case{"Maximilian Alexander Von", 300.0F, 42.0F, "Maximilian Alexa\u2026", 30.5F},
             // A cut never ends on a space before the ellipsis.
             Case{"Maximilian Alexande Von", 200.0F, 42.0F, "Maximilian\u2026", 30.5F},
             // Letters, not bytes, are counted and cut.
             Case{"Zo\u00eb \u00c5str\u00f6m-Bj\u00f6rklund-Eri", 300.0F, 32.0F,
                  "Zo\u00eb \u00c5str\u00f6m-Bj\u00f6rk\u2026", 30.5F},
         }) {
        SCOPED_TRACE(c.name);
        const FittedName::Fit f = FittedName::fit(c.name, c.width, c.size);
        EXPECT_EQ(f.text, c.shown);
        EXPECT_NEAR(f.size, c.shownSize, 0.05F);
        EXPECT_GE(f.size, FittedName::kReadable);
    }
}

class LongNameTest : public AppFixture {
  protected:
    // The label's text as an estimate of its width fits its box on one line.
    void expectFits(const char* name) {
        const Label* label = engine.find(name)->getComponent<Label>();
        const auto letters = static_cast<float>(
            std::count_if(label->text().begin(), label->text().end(),
                          [](char b) { return (static_cast<unsigned char>(b) & 0xC0U) != 0x80U; }));
        EXPECT_LE(letters * FittedName::kAdvance * label->fontSize(),
                  label->gameObject().size().x + 0.5F)
            << name << ": " << label->text();
        EXPECT_FALSE(label->wrap()) << name;
        EXPECT_GE(label->fontSize(), FittedName::kReadable) << name;
    }
};

TEST_F(LongNameTest, ATwentyFourLetterNameFitsTheBadgeTheSeatsAndTheScoreCard) {
    const std::string longName = "Bartholomew Fitzgeraldo";  // 23 letters
    store.setInt("isFirstGameLaunch", 1);
    store.setInt("coins", 5000);
    store.setString("UeserName", longName + "X");
    openMenu();
    driver.frame();
    expectFits("BadgeName");
    EXPECT_NE(text("BadgeName").find("\u2026"), std::string::npos);

    AutoPlayer::enabled = true;
    tap("Play");
    ASSERT_TRUE(reach("Game"));
    RandomPlayerManager::pOneName = longName;
    driver.advance(1.0);
    expectFits("PlayerName");
    ASSERT_TRUE(driver.runUntil([&] { return screen() == "Scorecard"; }, 900.0));
    ASSERT_TRUE(reach("Scorecard"));
    driver.frame();
    for (const char* heading : {"Player Name", "Bot One Name", "Bot Two Name"}) {
        expectFits(heading);
    }
}

}  // namespace
}  // namespace th::test
