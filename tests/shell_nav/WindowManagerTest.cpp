// The table's quit question: the frozen clock while it is up, what Yes and No leave behind, and
// the keys and the window's close button that answer and ask it.
#include "shell/WindowManager.h"

#include "NavFixture.h"
#include "platform/OpacityGroup.h"
#include "platform/Sequence.h"
#include "platform/Services.h"
#include "table/DealReplay.h"
#include "table/RoundSave.h"

namespace th::test {
namespace {

// Counts the seconds of game time it has waited through, one second at a time.
class Ticker : public Cloneable<Ticker> {
  public:
    int ticks = 0;

  protected:
    void start() override { startSequence(run()); }

  private:
    // Each pass suspends for a second of game time before counting, so 2.1 seconds give 2 ticks
    // and the count stands still while the time scale is 0.
    Sequence run() {
        for (;;) {
            co_await wait(1.0);
            ++ticks;
        }
    }
};

class WindowManagerTest : public NavFixture {
  protected:
    WindowManagerTest() {
        screen("Menu");
        screen("Game", [](Engine& e) {
            GameObject& root = e.createObject("Table");
            auto& manager = root.addComponent<WindowManager>();
            // Wired as the table's quit panel wires it.
            manager.replaying = [] { return DealReplay::playing(); };
            manager.leaveRound = [&e] { RoundSave::leave(e.services().settings()); };
            GameObject& canvas = e.createObject("QuitCanvas", &root);
            canvas.setSize({1920.0F, 1080.0F});
            manager.QuitCanvas = &canvas.addComponent<OpacityGroup>();
            root.addComponent<Ticker>();
        });
        open("Game");
        frames(1);
        window = engine.find("Table")->getComponent<WindowManager>();
        quit = engine.find("Table/QuitCanvas")->getComponent<OpacityGroup>();
        ticker = engine.find("Table")->getComponent<Ticker>();
    }
    void post(InputEvent e) {
        engine.postEvent(std::move(e));
        frames(1);
    }
    void pressBack() {
        engine.postEvent(InputEvent::backDown());
        frames(1);
    }
    void releaseBack() {
        engine.postEvent(InputEvent::backUp());
        frames(1);
    }
    [[nodiscard]] bool questionShown() const {
        return quit->alpha() == 1.0F && quit->interactable() && quit->blocksRaycasts();
    }
    [[nodiscard]] bool questionHidden() const {
        return quit->alpha() == 0.0F && !quit->interactable() && !quit->blocksRaycasts();
    }

    // These point into the objects of the Game screen and must not be used once another screen has
    // loaded.
    WindowManager* window = nullptr;
    OpacityGroup* quit = nullptr;
    Ticker* ticker = nullptr;
};

TEST_F(WindowManagerTest, TheQuestionStartsHiddenWithTheClockRunning) {
    EXPECT_TRUE(questionHidden());
    EXPECT_EQ(engine.time().timeScale(), 1.0);
    // The extra tenth keeps the second tick clear of the edge of a frame.
    seconds(2.1);
    EXPECT_EQ(ticker->ticks, 2);
}

TEST_F(WindowManagerTest, TheBackKeyFreezesEveryWaitUntilNo) {
    pressBack();  // on the press, not the release
    EXPECT_TRUE(questionShown());
    EXPECT_EQ(engine.time().timeScale(), 0.0);
    releaseBack();
    // Read after the press, because ticks may already have been counted by then. A running clock
    // would add about five more in the wait below.
    const int frozenAt = ticker->ticks;
    seconds(5.0);
    EXPECT_EQ(ticker->ticks, frozenAt);

    pressBack();  // asked again while up: still up, still frozen
    EXPECT_TRUE(questionShown());
    EXPECT_EQ(engine.time().timeScale(), 0.0);

    window->DoConfirmQuitNo();
    EXPECT_TRUE(questionHidden());
    EXPECT_EQ(engine.time().timeScale(), 1.0);
    seconds(2.1);
    EXPECT_EQ(ticker->ticks, frozenAt + 2);
}

TEST_F(WindowManagerTest, YesResetsTheGameSetUpAndLeavesForTheMenu) {
    // Each value differs from its starting one (500, 3 and true), so the checks below can see the
    // reset.
    TableState::BetChips = 7000;
    TableState::Round = 9;
    TableState::firstRound = false;
    ScoreHistory::addScore(2, 1);
    ScoreHistory::addTrick({5, 3, 2});
    pressBack();
    window->DoConfirmQuitYes();
    // The clock and the table values are restored within the call, while the screen changes after
    // the next frame.
    EXPECT_EQ(engine.time().timeScale(), 1.0);
    EXPECT_EQ(TableState::BetChips, 500);
    EXPECT_EQ(TableState::Round, 3);
    EXPECT_TRUE(TableState::firstRound);
    EXPECT_EQ(ScoreHistory::finishedRounds(), 0);
    frames(1);
    EXPECT_EQ(engine.screens().currentName(), "Menu");
}

TEST_F(WindowManagerTest, EnterNeverLeavesAndTheBackKeyAgainAnswersNo) {
    post(InputEvent::keyDown(Key::Enter));
    EXPECT_EQ(engine.screens().currentName(), "Game") << "Enter means nothing with no question";
    pressBack();
    releaseBack();  // the release of the press that asked answers nothing
    EXPECT_TRUE(questionShown());
    pressBack();
    EXPECT_TRUE(questionShown()) << "still up on the press";
    releaseBack();
    EXPECT_TRUE(questionHidden());
    EXPECT_EQ(engine.time().timeScale(), 1.0);

    // Yes loses the stake: Enter alone is not Yes (the table's keys make it No).
    pressBack();
    releaseBack();
    post(InputEvent::keyDown(Key::Enter));
    frames(1);
    EXPECT_EQ(engine.screens().currentName(), "Game");
}

TEST_F(WindowManagerTest, TheWindowsCloseButtonAsksFirstAndASecondCloseQuits) {
    post(InputEvent::closeRequested());
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_TRUE(questionShown());
    EXPECT_EQ(engine.time().timeScale(), 0.0);
    window->DoConfirmQuitNo();
    post(InputEvent::closeRequested());
    EXPECT_FALSE(engine.quitRequested()) << "asked again after No";
    post(InputEvent::closeRequested());
    EXPECT_TRUE(engine.quitRequested()) << "closed while the question was up";
}

}  // namespace
}  // namespace th::test
