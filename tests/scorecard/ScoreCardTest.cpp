// The score card's rows, colour tags and totals, and its two ways out, on the real layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "backends/headless/HeadlessDriver.h"
#include "displays/ScoreCard.h"
#include "displays/ScoreHistory.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Rect.h"
#include "players/RandomPlayerManager.h"
#include "profile/UserProfileManager.h"
#include "screens/ScorecardScreen.h"
#include "shell/MessageTemplate.h"
#include "shell/SceneController.h"
#include "shell/ShellContext.h"
#include "shell/ShellState.h"
#include "shell/Toast.h"
#include "table/TableState.h"

namespace th {
namespace {

// One finished round: targets and balances of seats 1, 2, 3.
struct RoundScores {
    // Both arrays are indexed by seat minus one. The three targets of a round in these tests add
    // up to ten.
    std::array<int, 3> targets;
    // A balance is what a seat took above or below its target, so target plus balance gives what
    // it took. The three balances of a round here add up to zero.
    std::array<int, 3> balances;
};

// Runs the real score card on a headless engine. A test fills the static history with play(),
// builds the card with open(), and then reads labels, taps buttons or measures places through the
// driver. The history, table state, profile and seat names are statics shared by the whole
// process, so both the constructor and the destructor reset them.
class ScoreCardTest : public ::testing::Test {
  protected:
    // The members below are already built when this body runs, so the engine and store can be used
    // here, but the class state must be reset before a test puts its own values in.
    ScoreCardTest() {
        resetShellState();
        ScoreHistory::resetClassState();
        TableState::resetClassState();
        UserProfileManager::resetClassState();
        // The profile and the engine's settings share this one store, so a name or ledger line
        // written to it reaches the card.
        UserProfileManager::bindStore(store);
        engine.services().setSettings(store);
        addMessageTemplate(engine.resources());
        // The builder keeps a pointer to this fixture and uses its shell each time the screen is
        // opened, so the shell has to live as long as the engine.
        engine.screens().registerScreen("Scorecard",
                                        [this](Engine& e) { buildScorecardScreen(e, shell); });
        // A bare screen with one object is enough here, because the tests check only which screen
        // is current after a tap.
        engine.screens().registerScreen("Game", [](Engine& e) { e.createObject("Table"); });
        // The key has to be spelled exactly like this: its value is what the card shows under
        // "Player Name".
        store.setString("UeserName", "Ada");
        RandomPlayerManager::pOneName = "Riya";
        RandomPlayerManager::pTwoName = "Omar";
        Log::startCapture();
    }
    // Runs while the store is still alive, since members are destroyed after this body. Clearing
    // the statics keeps one test's rounds and names out of the next.
    ~ScoreCardTest() override {
        Log::stopCapture();
        ScoreHistory::resetClassState();
        TableState::resetClassState();
        UserProfileManager::resetClassState();
        RandomPlayerManager::pOneName.clear();
        RandomPlayerManager::pTwoName.clear();
    }

    // Appends to the history without emptying it, so repeated calls add further rounds. Each round
    // is one addTrick with the three targets, followed by one addScore for each seat.
    void play(const std::vector<RoundScores>& rounds) {
        for (const RoundScores& r : rounds) {
            ScoreHistory::addTrick(r.targets);
            for (int seat = 1; seat <= 3; ++seat) {
                // Seats count from 1 and the array from 0; at() throws if the two ever drift
                // apart.
                ScoreHistory::addScore(r.balances.at(static_cast<std::size_t>(seat - 1)), seat);
            }
        }
    }

    // A failed assertion here leaves only this function, not the calling test, so the test goes on
    // and fails at its own checks.
    void open() {
        ASSERT_TRUE(engine.openFirstScreen("Scorecard"));
        driver.frame();
    }

    // The shown rows (the hidden template excluded), each as its four label texts.
    std::vector<std::vector<std::string>> rows() const {
        // Each row comes back as round number, seat 3, seat 1, seat 2, which is the card's column
        // order and not seat order. Without a Rows object the list is empty.
        std::vector<std::vector<std::string>> out;
        GameObject* content = engine.find("Scorecard Canvas/Panel/Rows");
        for (std::size_t i = 0; content != nullptr && i < content->childCount(); ++i) {
            GameObject& row = content->child(i);
            if (row.activeSelf()) {
                out.push_back(textsOf(row));
            }
        }
        return out;
    }
    std::vector<std::string> totals() const {
        // The tag lookup is dereferenced unchecked, so the card must be open. What remains after
        // the caption is seat 3, seat 1, seat 2.
        std::vector<std::string> texts = textsOf(*engine.findWithTag(ScoreCard::kTotalTag));
        texts.erase(texts.begin());  // the caption
        return texts;
    }
    static std::vector<std::string> textsOf(const GameObject& line) {
        std::vector<Label*> labels;
        line.getComponentsInChildren<Label>(labels, true);
        std::vector<std::string> texts;
        for (Label* l : labels) {
            texts.push_back(l->text());
        }
        return texts;
    }
    // Looks through the whole scene for root objects with the toast's name and compares the label
    // under their first child. Several toasts may be up at once; one match is enough, and found
    // stays set after it.
    bool toastShown(const std::string& text) const {
        bool found = false;
        engine.scene().forEach(
            [&](GameObject& o) {
                if (o.parent() == nullptr && o.name() == Toast::kTemplateName) {
                    found = found || o.child(0).getComponentInChildren<Label>()->text() == text;
                }
            },
            true);
        return found;
    }

    // Where an object is drawn on the canvas (none of the card's objects turns or scales).
    static Rect canvasRect(const GameObject& o) {
        // Adding the world position to the local edges is enough without turning or scaling. The
        // order is left, bottom, right, top, with y growing upwards.
        const Rect local = o.localRect();
        const Vec3 at = o.worldPosition();
        return {at.x + local.left, at.y + local.bottom, at.x + local.right, at.y + local.top};
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // driver goes before the engine it refers to, and the engine before the shell and store it was
    // given.
    MemorySettingsStore store;
    ShellContext shell;
    Engine engine;
    HeadlessDriver driver{engine};
};

// Shared edges count as inside, so a button may touch the panel's border.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.bottom >= outer.bottom &&
           inner.top <= outer.top;
}

bool overlap(const Rect& a, const Rect& b) {
    return !a.intersect(b).empty();
}

// A cell holds target, taken and balance, separated by tabs. Taken is worked out: target 5 with
// balance -2 gives 3. A balance of exactly zero is green.
TEST(ScoreCardCellTest, BalancesAreRedBelowZeroAndGreenOtherwise) {
    struct Case {
        int target;
        int balance;
        const char* cell;
    };
    const Case cases[] = {
        {5, -2, "5\t3\t<#ff0000>-2</color>"},    {3, 0, "3\t3\t<#00ff00>0</color>"},
        {2, 1, "2\t3\t<#00ff00>1</color>"},      {2, -2, "2\t0\t<#ff0000>-2</color>"},
        {15, 12, "15\t27\t<#00ff00>12</color>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScoreCard::cell(c.target, c.balance), c.cell);
    }
}

TEST_F(ScoreCardTest, AfterTheFirstRoundOneRowAndTotalsEqualToIt) {
    play({{{2, 3, 5}, {1, 0, -1}}});
    open();
    EXPECT_EQ(driver.labelText("Player Name"), "Ada");
    EXPECT_EQ(driver.labelText("Bot One Name"), "Riya");
    EXPECT_EQ(driver.labelText("Bot Two Name"), "Omar");
    // Seat 3, the player, comes first: target 5 and balance -1 make 4 taken. Seats 1 and 2 follow
    // with 2 + 1 = 3 and 3 + 0 = 3.
    const std::vector<std::string> row{"1", "5\t4\t<#ff0000>-1</color>", "2\t3\t<#00ff00>1</color>",
                                       "3\t3\t<#00ff00>0</color>"};
    EXPECT_EQ(rows(), (std::vector<std::vector<std::string>>{row}));
    // With a single round the totals are that row without its round number.
    EXPECT_EQ(totals(), (std::vector<std::string>(row.begin() + 1, row.end())));
}

TEST_F(ScoreCardTest, RowsInRoundOrderAndTotalsColouredByTheirSum) {
    struct Case {
        const char* what;
        std::vector<RoundScores> rounds;
        std::vector<std::string> totals;  // seat 3, seat 1, seat 2
    };
    // Totals add targets and balances separately and then format them like a cell. In the second
    // case seat 3 has targets 5 + 2 + 3 = 10 and balances -2 - 1 - 1 = -4, so 6 taken, in red.
    const std::vector<Case> cases = {
        {"balances that cancel out are green",
         {{{2, 3, 5}, {2, -1, -1}}, {{5, 2, 3}, {-2, 1, 1}}},
         {"8\t8\t<#00ff00>0</color>", "7\t7\t<#00ff00>0</color>", "5\t5\t<#00ff00>0</color>"}},
        {"losses add up to red",
         {{{3, 2, 5}, {1, 1, -2}}, {{5, 3, 2}, {0, 1, -1}}, {{2, 5, 3}, {2, -1, -1}}},
         {"10\t6\t<#ff0000>-4</color>", "10\t13\t<#00ff00>3</color>",
          "10\t11\t<#00ff00>1</color>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases run in one fixture, so the first case's two rounds would otherwise still be
        // in the history for the second.
        ScoreHistory::ResetScores();
        play(c.rounds);
        open();
        const auto shown = rows();
        // Must stop the test on a mismatch, because the loop below indexes the rounds by the row
        // number.
        ASSERT_EQ(shown.size(), c.rounds.size());
        for (std::size_t k = 0; k < shown.size(); ++k) {
            EXPECT_EQ(shown[k][0], std::to_string(k + 1));
            const RoundScores& r = c.rounds[k];
            EXPECT_EQ(shown[k][1], ScoreCard::cell(r.targets[2], r.balances[2]));
            EXPECT_EQ(shown[k][2], ScoreCard::cell(r.targets[0], r.balances[0]));
            EXPECT_EQ(shown[k][3], ScoreCard::cell(r.targets[1], r.balances[1]));
        }
        EXPECT_EQ(totals(), c.totals);
        // Rows stand one under another, not on top of each other.
        GameObject& rowsObject = *engine.find("Scorecard Canvas/Panel/Rows");
        // Child 0 is the hidden template, so children 1 and 2 are the first two rounds. The
        // earlier round is higher up, which means a larger y.
        EXPECT_GT(rowsObject.child(1).worldPosition().y, rowsObject.child(2).worldPosition().y);
    }
}

TEST_F(ScoreCardTest, ButtonsStandInsideThePanelBelowTheRowsTotalsAndNotice) {
    // A game of nine rounds fills the card.
    for (int k = 0; k < 9; ++k) {
        play({{{2, 3, 5}, {1, 0, -1}}});
    }
    open();
    GameObject* noticeObject = driver.object("Notice");
    ASSERT_NE(noticeObject, nullptr);
    // The notice is switched on by hand, because the buttons must keep clear of it when it shows.
    noticeObject->setActive(true);
    const Rect panel = canvasRect(*driver.object("Scorecard Canvas/Panel"));
    // A screen of 1920 by 1080 with the origin in its middle.
    const Rect screen{-960.0F, -540.0F, 960.0F, 540.0F};
    EXPECT_TRUE(inside(panel, screen));
    GameObject& rowsObject = *engine.find("Scorecard Canvas/Panel/Rows");
    ASSERT_EQ(rowsObject.childCount(), 10U) << "the template and nine rows";
    // Index 9 is the ninth round, since the template takes index 0.
    const Rect lastRow = canvasRect(rowsObject.child(9));
    const Rect totals = canvasRect(*driver.object("Scorecard Canvas/Panel/Totals"));
    const Rect notice = canvasRect(*noticeObject);
    EXPECT_GT(lastRow.bottom, totals.top) << "the ninth round stands above the totals";
    for (const char* name : {"Leave Button", "Next Round Button"}) {
        SCOPED_TRACE(name);
        // The buttons hang under the canvas and not under the panel, so lying inside the panel is
        // a matter of their coordinates and has to be measured.
        const GameObject* buttonObject = driver.object(std::string("Scorecard Canvas/") + name);
        ASSERT_NE(buttonObject, nullptr);
        const Rect button = canvasRect(*buttonObject);
        EXPECT_TRUE(inside(button, panel)) << "button " << button.bottom << ".." << button.top
                                           << ", panel " << panel.bottom << ".." << panel.top;
        EXPECT_FALSE(overlap(button, totals));
        EXPECT_FALSE(overlap(button, notice));
    }
}

TEST_F(ScoreCardTest, OpenedBeforeAnyTableItStillNamesEverySeat) {
    // Straight from the command line on a fresh folder: no table has seated anyone yet.
    RandomPlayerManager::pOneName.clear();
    // Undoes the names the constructor set, so the card has to find names for both bots by itself.
    RandomPlayerManager::pTwoName.clear();
    store.setString("UeserName", "");
    open();
    // The names shown may differ from run to run, so the test asks only that each comes from the
    // list the tables draw from.
    const auto names = RandomPlayerManager::splitNames(RandomPlayerManager::playerNamesString);
    for (const char* heading : {"Bot One Name", "Bot Two Name"}) {
        const std::string shown = driver.labelText(heading).value_or("");
        EXPECT_NE(std::find(names.begin(), names.end(), shown), names.end())
            << heading << " shows '" << shown << "', not a name a table draws";
    }
    EXPECT_EQ(driver.labelText("Player Name"), "Guest");
    // The card's choice is for display only; writing it to the static would seat those names at
    // the next table.
    EXPECT_TRUE(RandomPlayerManager::pOneName.empty()) << "the next table draws its own";
}

TEST_F(ScoreCardTest, NextRoundIsRefusedWhenTheCoinsDoNotCoverTheStake) {
    play({{{2, 3, 5}, {1, 0, -1}}});
    TableState::BetChips = 1000;
    // One coin short of the stake, the closest amount that must be refused.
    UserProfileManager::Coins(999);
    open();
    ASSERT_TRUE(driver.tap("Next Round Button"));
    EXPECT_TRUE(toastShown(ScoreCard::kNoCoinsText));
    EXPECT_EQ(driver.isActive("Notice"), true);
    // Gives a screen change time to happen, so that staying on the card is a real result and not
    // just a delay.
    driver.advance(0.5);
    EXPECT_EQ(engine.screens().currentName(), "Scorecard");
    EXPECT_EQ(ScoreHistory::finishedRounds(), 1);
}

TEST_F(ScoreCardTest, NextRoundWithEnoughCoinsOpensTheTableAndKeepsTheHistory) {
    play({{{2, 3, 5}, {1, 0, -1}}});
    TableState::BetChips = 1000;
    // Exactly the stake is enough: the comparison includes equality.
    UserProfileManager::Coins(1000);
    open();
    EXPECT_EQ(driver.isActive("Notice"), false);
    ASSERT_TRUE(driver.tap("Next Round Button"));
    driver.frame();
    EXPECT_EQ(engine.screens().currentName(), "Game");
    EXPECT_EQ(ScoreHistory::finishedRounds(), 1);
}

TEST_F(ScoreCardTest, LeavingEmptiesTheHistoryAndGoesToTheFirstScreen) {
    // The pass without a menu has to come first, because the registered screen stays for the rest
    // of the test. Without it, leaving leads to "Game".
    for (const bool hasMenu : {false, true}) {
        SCOPED_TRACE(hasMenu ? "with a menu" : "before the menu exists");
        if (hasMenu) {
            engine.screens().registerScreen("Menu", [](Engine& e) { e.createObject("Menu"); });
        }
        play({{{2, 3, 5}, {1, 0, -1}}, {{5, 2, 3}, {0, 0, 0}}});
        TableState::BetChips = 700;
        TableState::Round = 6;
        open();
        ASSERT_TRUE(driver.tap("Leave Button"));
        driver.frame();
        EXPECT_EQ(engine.screens().currentName(), hasMenu ? "Menu" : "Game");
        EXPECT_EQ(ScoreHistory::finishedRounds(), 0);
        // Leaving empties only the round history; the stake and round number keep the values set
        // above.
        EXPECT_EQ(TableState::BetChips, 700);
        EXPECT_EQ(TableState::Round, 6);
    }
}

TEST_F(ScoreCardTest, AfterLeavingTheNextVisitShowsOnlyTheNewRound) {
    play({{{2, 3, 5}, {1, 0, -1}}, {{5, 2, 3}, {0, 0, 0}}});
    open();
    ASSERT_TRUE(driver.tap("Leave Button"));
    driver.frame();
    play({{{3, 5, 2}, {0, -1, 1}}});
    // Comes back by a normal screen load instead of opening a first screen, as the engine is
    // already running.
    engine.loadScreen("Scorecard");
    driver.frame();
    driver.frame();
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 1U);
    // Seat 3 of the new round: target 2 plus balance 1 makes 3. An old round left behind would
    // show target 5 here.
    EXPECT_EQ(shown[0][1], "2\t3\t<#00ff00>1</color>");
}

}  // namespace
}  // namespace th

namespace th {
namespace {

// Adds a finished game to the fixture: three rounds of scores together with the ledger lines that
// the coin summary is worked out from.
class GameEndCardTest : public ScoreCardTest {
  protected:
    // Riya (seat 1) ends ahead; the player staked 500 a round and was paid 1000 once.
    void playAGame() {
        // Three stakes of 500 against one payout of 1000 leave the player 500 down. The reward of
        // 300 is not part of the game; counting it would make the loss 200. The last number of
        // each line is the running balance, starting from 10000.
        store.appendLedger("stake", -500, 9500);
        store.appendLedger("payout", 1000, 10500);
        store.appendLedger("reward", 300, 10800);
        store.appendLedger("stake", -500, 10300);
        store.appendLedger("stake", -500, 9800);
        play({{{2, 3, 5}, {1, 0, -1}}, {{5, 2, 3}, {0, -2, 2}}, {{3, 5, 2}, {1, 0, -1}}});
    }
    // A missing caption turns into a visible text, so the comparison fails with a readable
    // message.
    [[nodiscard]] std::string caption(const char* button) const {
        return driver.labelText(std::string("Scorecard Canvas/") + button + "/Caption")
            .value_or("<no caption>");
    }
};

TEST_F(GameEndCardTest, TheLastCardNamesTheWinnerAndTheCoinsAndOffersNewGameAndMenu) {
    playAGame();
    // Matches the ledger's last balance.
    UserProfileManager::Coins(9800);
    open();
    EXPECT_EQ(driver.isActive("Game Summary"), true);
    EXPECT_EQ(driver.labelText("Game Summary"),
              "Riya wins the game   \u00b7   You lost <#ff0000>500</color> coins over the game");
    EXPECT_EQ(caption("Leave Button"), "Menu");
    EXPECT_EQ(caption("Next Round Button"), "New game");
    ASSERT_TRUE(driver.tap("Next Round Button"));
    driver.frame();
    EXPECT_EQ(engine.screens().currentName(), "Game") << "the table starts the new game";
}

TEST_F(GameEndCardTest, EarlierCardsOfTheGameShowNoSummary) {
    // Same rounds and ledger as the test above; only the round number differs, and that alone
    // takes the summary away and brings back the usual captions.
    TableState::Round = 4;
    playAGame();
    open();
    EXPECT_EQ(driver.isActive("Game Summary"), false);
    EXPECT_EQ(caption("Leave Button"), "Leave Table");
    EXPECT_EQ(caption("Next Round Button"), "Next Round");
}

TEST_F(GameEndCardTest, WithoutTheGamesStakesInTheLedgerOnlyTheWinnerIsNamed) {
    // Seat 3 ends at +1 against -1 and 0, so the winner is the player and the text says "You".
    play({{{2, 3, 5}, {-1, 0, 1}}, {{5, 2, 3}, {0, 0, 0}}, {{3, 5, 2}, {0, 0, 0}}});
    // One stake for three rounds: the ledger does not cover the game, so no sum of coins is given.
    store.appendLedger("stake", -500, 9500);
    open();
    EXPECT_EQ(driver.labelText("Game Summary"), "You win the game");
}

}  // namespace
}  // namespace th
