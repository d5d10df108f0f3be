// The table's quit question and remaining-cards panel on a real table, reached from the menu.
#include <algorithm>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "backends/headless/SceneDump.h"
#include "displays/ScoreHistory.h"
#include "platform/KeyboardFocus.h"
#include "platform/Slider.h"
#include "players/TrumpSelection.h"
#include "profile/UserProfileManager.h"
#include "shell/SoundManager.h"
#include "shell/TableRules.h"
#include "table/Dealer.h"
#include "table/GameData.h"

namespace th::test {
namespace {

// Drives the app by taps and keys from the menu to a table, then checks what the table's panels do
// to game time, to the scene and to state that outlives the table. sitDown starts a visit from the
// menu and leaveTable ends it there again, so one test can chain several visits. Results are read
// from named objects, the engine's clock and time scale, the store, and statics such as GameData
// and UserProfileManager. Panels take time to move, so the driver must be advanced before their
// resting place is read.
class TablePanelsTest : public AppFixture {
  protected:
    // From the menu's Play to a table that has its panels.
    void sitDown() {
        tap("Play");
        ASSERT_TRUE(reach("Game"));
        addPanels();
    }
    // Creates nothing: it checks that the table, the quit question and the cards-left button
    // exist. The private-table test calls it directly, having reached the table through Create
    // instead of sitDown. A failed ASSERT returns from this helper alone; the calling test runs on
    // with the failure recorded.
    void addPanels() {
        ASSERT_NE(tableNow(), nullptr);
        ASSERT_NE(driver.object("QuitCanvas"), nullptr);
        ASSERT_NE(driver.object("RemainingButton"), nullptr);
    }
    // The back key must be free to raise the quit question: with the rules open it would close
    // those instead, and there would be no QuitYes to tap.
    void leaveTable() {
        driver.pressBack();
        driver.releaseBack();
        tap("QuitYes");
        ASSERT_TRUE(reach("Menu"));
    }
    void setSevens(bool high) {
        tap("SettingsButton");
        driver.advance(0.5);
        // The toggle only flips, so it is tapped just when the stored value differs. Asking for
        // high with 1 already stored leaves it alone; a blind tap would turn it to low.
        if (store.getInt("SevensAreHigh") != (high ? 1 : 0)) {
            tap("SevensToggle");
        }
        tap("CloseSettings");
        driver.advance(0.5);
    }
    // Every object's place and text; the frame count alone may differ.
    [[nodiscard]] std::string scene() const {
        // The frame count sits on a line of its own value, cut from its key up to the line's end.
        // It may rise while the table is frozen, and would then make two equal scenes compare
        // unequal. A dump without that key is compared whole.
        std::string dump = SceneDump::toJson(engine);
        const auto at = dump.find("\"frame\"");
        return at == std::string::npos ? dump : dump.erase(at, dump.find('\n', at) - at);
    }
};

TEST_F(TablePanelsTest, TheQuitQuestionFreezesTheTableUntilItIsAnswered) {
    openMenu();
    sitDown();
    driver.advance(1.0);  // the opening show is under way
    driver.pressBack();
    EXPECT_EQ(engine.time().timeScale(), 0.0);
    driver.releaseBack();
    // The scale is already 0 on the press. The picture is taken after the release, so that nothing
    // the release does counts as movement of the frozen table.
    const std::string frozen = scene();
    const double gameTime = engine.time().time();
    driver.advance(3.0);
    EXPECT_EQ(engine.time().time(), gameTime);
    EXPECT_EQ(scene(), frozen);

    tap("QuitNo");
    EXPECT_EQ(engine.time().timeScale(), 1.0);
    // The answer itself takes the question and its key frame away; then the table moves on.
    const std::string answered = scene();
    EXPECT_TRUE(driver.runUntil([&] { return scene() != answered; }, 10.0));
    EXPECT_GT(engine.time().time(), gameTime);
    EXPECT_EQ(screen(), "Game");
}

TEST_F(TablePanelsTest, EnterOnTheQuitQuestionAnswersNoAndKeepsTheStake) {
    openMenu();
    sitDown();
    driver.advance(1.0);
    // Read before the question opens, so an equal balance at the end shows that answering No cost
    // nothing.
    const int coins = UserProfileManager::Coins();
    driver.pressBack();
    driver.releaseBack();
    ASSERT_EQ(text("QuitCanvas/Dialog/Text"), "The stake of this round is lost and the game ends.");
    driver.key(Key::Enter);
    EXPECT_EQ(engine.time().timeScale(), 1.0) << "Enter answered No";
    driver.advance(1.0);
    EXPECT_EQ(screen(), "Game");
    EXPECT_EQ(UserProfileManager::Coins(), coins);
    // Yes is one key to the left, then Enter leaves.
    driver.pressBack();
    driver.releaseBack();
    driver.key(Key::Left);
    driver.key(Key::Enter);
    ASSERT_TRUE(reach("Menu"));
}

TEST_F(TablePanelsTest, EveryTableButtonAnswersItsKey) {
    openMenu();
    sitDown();
    driver.advance(1.0);
    // The closed position, against which the later checks measure: the panel opens to the left, so
    // a smaller x means open and the same x means fully closed. The 0.6 seconds after each key let
    // the slide finish.
    const float restX = driver.position("RemainingPanel")->x;
    const auto* rules = engine.findObjectOfType<TableRules>();
    ASSERT_NE(rules, nullptr);

    // C opens and closes the cards left.
    driver.key(Key::C);
    driver.advance(0.6);
    EXPECT_LT(driver.position("RemainingPanel")->x, restX);
    driver.key(Key::C);
    driver.advance(0.6);
    EXPECT_EQ(driver.position("RemainingPanel")->x, restX);

    // F1 or ? opens how to play; the same key, or the back key, closes it.
    for (const Key open : {Key::F1, Key::Question}) {
        SCOPED_TRACE(keyName(open));
        driver.key(open);
        EXPECT_TRUE(rules->isOpen());
        driver.key(open);
        EXPECT_FALSE(rules->isOpen());
    }
    driver.key(Key::Question);
    driver.back();
    EXPECT_FALSE(rules->isOpen());
    EXPECT_EQ(engine.time().timeScale(), 1.0) << "the back key closed the rules, asked nothing";

    // M is the speaker: one sound setting, stored.
    driver.key(Key::M);
    EXPECT_FALSE(SoundManager::soundStatus);
    EXPECT_EQ(store.getInt("Audio"), 0);
    driver.key(Key::M);
    EXPECT_TRUE(SoundManager::soundStatus);

    // T tips the dealer.
    const int coins = UserProfileManager::Coins();
    driver.key(Key::T);
    EXPECT_LT(UserProfileManager::Coins(), coins);

    // H asks for a hint once the player has something to decide.
    ASSERT_TRUE(driver.runUntil(
        [&] {
            // The player, in seat 3, can be asked for two things: to name trump or to play a card.
            // Either one will do, so the test does not depend on the deal.
            return tableNow()->getComponent<TrumpSelection>()->panelShown() ||
                   tableNow()->playerToMove == 3;
        },
        60.0));
    driver.key(Key::H);
    EXPECT_TRUE(driver.runUntil([&] { return shown("HintPlate"); }, 20.0)) << "no hint came";

    // Tab and Shift+Tab walk the table's buttons; Enter presses the one framed.
    const auto* focus = engine.find(KeyboardFocus::kObjectName)->getComponent<KeyboardFocus>();
    const auto framed = [&] {
        // Gives a name even with nothing focused, so the checks below can compare strings without
        // a null test.
        return focus->focused() == nullptr ? std::string("none")
                                           : focus->focused()->gameObject().name();
    };
    driver.key(Key::Tab);
    ASSERT_TRUE(focus->highlightShown());
    const std::string first = framed();
    driver.key(Key::Tab);
    EXPECT_NE(framed(), first);
    driver.key(Key::BackTab);
    EXPECT_EQ(framed(), first) << "Shift+Tab goes back";
    bool reached = false;
    // Starts from the first button, where Shift+Tab left the frame. The cap of 40 ends the walk
    // with a failure if the button is never met.
    for (int i = 0; i < 40 && !reached; ++i) {
        driver.key(Key::Tab);
        reached = framed() == "RemainingButton";
    }
    ASSERT_TRUE(reached) << "the cards left are in Tab's round";
    driver.key(Key::Enter);
    driver.advance(0.6);
    EXPECT_LT(driver.position("RemainingPanel")->x, restX);
}

TEST_F(TablePanelsTest, YesAfterAPrivateTableLeavesTheNextPlayAtTheUsualStakeAndRounds) {
    openMenu();
    tap("PrivateTable");
    engine.find("Slider")->getComponent<Slider>()->setValue(3000.0F);
    tap("Rounds9");
    tap("Create");
    ASSERT_TRUE(reach("Game"));
    ASSERT_EQ(GameData::BetChips, 3000);
    ASSERT_EQ(GameData::Round, 9);
    // Without an entry here, finding no finished rounds after leaving would prove nothing.
    ScoreHistory::addScore(1, 1);  // as if a round had been played

    addPanels();
    leaveTable();
    // GameData is static and outlives the table. Were leaving not to restore 500 and 3, the next
    // plain Play would start at 3000 for 9 rounds.
    EXPECT_EQ(GameData::BetChips, 500);
    EXPECT_EQ(GameData::Round, 3);
    EXPECT_TRUE(GameData::firstRound);
    EXPECT_EQ(ScoreHistory::finishedRounds(), 0);
    EXPECT_EQ(engine.time().timeScale(), 1.0);

    sitDown();
    EXPECT_EQ(GameData::BetChips, 500);
    EXPECT_EQ(GameData::Round, 3);
}

TEST_F(TablePanelsTest, TheSevensSettingReachesTheNextTableAndItsRemainingCards) {
    struct Case {
        bool high;
        const char* hearts;
        const char* spades;
    };
    openMenu();
    for (const Case& c : {Case{true, "Hearts: 8-9-10-J-Q-K-A-7", "Spades: 8-9-10-J-Q-K-A-7"},
                          Case{false, "Hearts: 7-8-9-10-J-Q-K-A", "Spades: 7-8-9-10-J-Q-K-A"}}) {
        SCOPED_TRACE(c.high ? "sevens high" : "sevens low");
        setSevens(c.high);
        sitDown();
        EXPECT_EQ(tableNow()->sevensAreHigh, c.high);
        ASSERT_TRUE(dealerNow() != nullptr && dealerNow()->deck.has_value());
        // Hearts and spades have eight cards each with their sevens, clubs and diamonds seven each
        // without: 16 + 14 = 30.
        EXPECT_EQ(dealerNow()->deck->cardValuesList.size(), 30U);
        // High sevens differ by suit, 16 in suit 3 and 15 in suit 4, while low ones are both 7.
        // The deck must hold the pair that matches the setting.
        for (const CardValue seven :
             {CardValue(3, c.high ? 16 : 7), CardValue(4, c.high ? 15 : 7)}) {
            EXPECT_NE(std::find(dealerNow()->deck->cardValuesList.begin(),
                                dealerNow()->deck->cardValuesList.end(), seven),
                      dealerNow()->deck->cardValuesList.end());
        }
        // The unplayed cards are laid out once the targets are shown.
        ASSERT_TRUE(
            driver.runUntil([this] { return !tableNow()->remainingCards[0].empty(); }, 10.0));
        tap("RemainingButton");
        driver.advance(1.0);
        EXPECT_TRUE(shown("RemainingPanel"));
        EXPECT_EQ(text("RemainingLine1"), "Clubs: 8-9-10-J-Q-K-A");
        EXPECT_EQ(text("RemainingLine2"), "Diamonds: 8-9-10-J-Q-K-A");
        EXPECT_EQ(text("RemainingLine3"), c.hearts);
        EXPECT_EQ(text("RemainingLine4"), c.spades);
        tap("RemainingButton");
        driver.advance(1.0);
        EXPECT_FALSE(shown("RemainingPanel"));
        // Back to the menu, where the next pass needs the settings button to change the sevens.
        leaveTable();
    }
}

}  // namespace
}  // namespace th::test
