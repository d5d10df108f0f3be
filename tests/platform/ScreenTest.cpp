// Screens: loads wait for the end of the frame, notify once, and keep the surviving objects.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/Sequence.h"

namespace th::test {
namespace {

// Drives screen changes and checks what survives them. A load request is only noted, then carried
// out after the running frame: the old screen is taken down, the new one built and woken, and the
// listeners told. This sequence adds one to a counter each time it resumes, so the count shows for
// how many frames its owner stayed alive. It runs up to its first wait as soon as it is started,
// so counting begins at 1 before any frame.
Sequence forever(int* count) {
    for (;;) {
        ++*count;
        co_await nextFrame();
    }
}

// Registers two screens, each with one Probe, and listens before opening the first so that its
// notification is recorded too. Each record joins the screen's name and the frame number.
class ScreenTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine.screens().registerScreen("Menu", [this](Engine& e) {
            e.createObject("menuThing").addComponent<Probe>(&journal, "menu");
        });
        engine.screens().registerScreen("Game", [this](Engine& e) {
            e.createObject("gameThing").addComponent<Probe>(&journal, "game");
        });
        engine.screens().onScreenLoaded.add([this](const std::string& name) {
            loads.push_back(name + "@" + std::to_string(engine.frameCount()));
        });
        ASSERT_TRUE(engine.openFirstScreen("Menu"));
    }

    std::vector<std::string> loads;
};

TEST_F(ScreenTest, LoadTakesEffectAfterTheFrameAndNotifiesOnce) {
    frames(1);
    engine.loadScreen("Game");
    EXPECT_NE(engine.find("menuThing"), nullptr);
    EXPECT_EQ(engine.screens().currentName(), "Menu");
    frames(1);
    EXPECT_EQ(engine.find("menuThing"), nullptr);
    EXPECT_NE(engine.find("gameThing"), nullptr);
    EXPECT_EQ(engine.screens().currentName(), "Game");
    frames(3);
    // The request came after frame 1 and took effect with frame 2. The three further frames show
    // that it is not announced again.
    EXPECT_EQ(loads, (std::vector<std::string>{"Menu@0", "Game@2"}));
}

TEST_F(ScreenTest, NewScreenIsAwakeBeforeTheNotificationAndStartsNextFrame) {
    frames(1);
    journal.clear();
    engine.loadScreen("Game");
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"menu.disable", "menu.destroy", "game.awake",
                                                 "game.enable"}));
    frames(1);
    // Index 4 is the first entry after the four of the change itself.
    EXPECT_EQ(journal.at(4), "game.start");
}

TEST_F(ScreenTest, RootsWakeInTheOrderTheScreenMadeThemWhateverTheyDrawOver) {
    engine.screens().registerScreen("Layered", [this](Engine& e) {
        GameObject& top = e.createObject("drawnLast");
        // The high order would draw this root last, yet it must wake first because it was created
        // first.
        top.setSortingOrder(900);
        top.addComponent<Probe>(&journal, "top");
        e.createObject("drawnFirst").addComponent<Probe>(&journal, "bottom");
    });
    frames(1);
    journal.clear();
    engine.loadScreen("Layered");
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"menu.disable", "menu.destroy", "top.awake",
                                                 "top.enable", "bottom.awake", "bottom.enable"}));
}

TEST_F(ScreenTest, SurvivingObjectsAndTheirChildrenStay) {
    GameObject& keeper = engine.createObject("keeper");
    engine.createObject("loadingScreen", &keeper);
    Host& host = keeper.addComponent<Host>();
    int count = 0;
    host.startSequence(forever(&count));
    // Asked for the child only, but the root above it has to survive too, along with its component
    // and running sequence.
    engine.dontDestroyOnLoad(*engine.find("loadingScreen"));
    engine.loadScreen("Game");
    frames(2);
    EXPECT_EQ(engine.find("keeper"), &keeper);
    EXPECT_NE(engine.find("keeper/loadingScreen"), nullptr);
    // One from the start and one for each of the two frames, so the load did not interrupt it.
    EXPECT_EQ(count, 3);
}

TEST_F(ScreenTest, SequencesOfTheOldScreenEndWithIt) {
    Host& host = engine.createObject("host").addComponent<Host>();
    int count = 0;
    host.startSequence(forever(&count));
    engine.loadScreen("Game");
    frames(3);
    // One from the start and one from the frame that ends with the load. The host is gone after
    // that, so the other two frames add nothing.
    EXPECT_EQ(count, 2);
    EXPECT_EQ(engine.sequences().runningCount(), 0U);
}

TEST_F(ScreenTest, UnknownScreenIsLoggedAndTheCurrentOneStays) {
    engine.loadScreen("Shop");
    frames(1);
    EXPECT_EQ(engine.screens().currentName(), "Menu");
    EXPECT_NE(engine.find("menuThing"), nullptr);
    EXPECT_TRUE(Log::capturedContains("No screen named \"Shop\""));
    // The single entry is the first screen's, so a failed load notifies nobody.
    EXPECT_EQ(loads.size(), 1U);
}

TEST_F(ScreenTest, ReloadingTheSameScreenBuildsItAfresh) {
    GameObject* before = engine.find("menuThing");
    // The new name marks the old object. Loading the current screen again must remove it and build
    // another under the original name. The pointer must not be used after the frame.
    before->setName("renamed");
    engine.loadScreen("Menu");
    frames(1);
    EXPECT_EQ(engine.find("renamed"), nullptr);
    EXPECT_NE(engine.find("menuThing"), nullptr);
}

TEST_F(ScreenTest, ListenerOnAScreenComponentIsDroppedWithIt) {
    int calls = 0;
    auto* probe = engine.find("menuThing")->getComponent<Probe>();
    // The listener is tied to this component, which is destroyed before the load is announced. The
    // second Menu load makes a new Probe that has no listener, so the count stays at zero.
    engine.screens().onScreenLoaded.addFor(probe,
                                           [&calls](Probe&, const std::string&) { ++calls; });
    engine.loadScreen("Game");
    frames(1);
    engine.loadScreen("Menu");
    frames(1);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace th::test
