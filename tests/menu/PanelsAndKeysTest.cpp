// The menu's panels over the menu, and the keys: the back key closing what is on top first, the
// name typed with the caret keys, the wheel and a held button on the stake, the keyboard focus,
// and the window's close button.
#include <string>
#include <vector>

#include "AppFixture.h"
#include "platform/Canvas.h"
#include "platform/HitTest.h"
#include "platform/KeyboardFocus.h"
#include "platform/Slider.h"
#include "players/AutoPlayer.h"
#include "profile/UserProfileManager.h"

namespace th::test {
namespace {

class PanelsAndKeysTest : public AppFixture {
  protected:
    // A tap that must be refused because something lies over the object.
    void expectCovered(std::string_view name) {
        const DriverResult r = driver.tap(name);
        EXPECT_FALSE(r.ok) << name << " could be tapped";
        EXPECT_NE(r.error.find("covered"), std::string::npos) << r.error;
    }
    [[nodiscard]] bool settingsIn() {
        return driver.position("SettingsPanel")->x < Canvas::kWidth / 2.0F;
    }
    [[nodiscard]] std::string focused() const {
        const auto* focus = engine.find(KeyboardFocus::kObjectName)->getComponent<KeyboardFocus>();
        return focus->focused() == nullptr ? "none" : focus->focused()->gameObject().name();
    }
    // A shown frame is on a control that is shown and could be tapped where it is.
    void expectFrameOnAReachableControl(const std::string& where) {
        SCOPED_TRACE(where);
        const GameObject* frame = engine.find("KeyboardFocus/Frame");
        if (frame == nullptr || !frame->activeInHierarchy()) {
            return;
        }
        const auto* focus = engine.find(KeyboardFocus::kObjectName)->getComponent<KeyboardFocus>();
        const Control* control = focus->focused();
        ASSERT_NE(control, nullptr) << "a frame over nothing";
        const GameObject& object = control->gameObject();
        EXPECT_TRUE(object.activeInHierarchy()) << object.name() << " is hidden";
        const Hit hit = HitTest::at(engine.scene(), HitTest::centreOf(object));
        EXPECT_EQ(hit.control, control)
            << "the frame is on " << object.name() << ", under "
            << (hit.object == nullptr ? std::string("nothing") : hit.object->name());
    }
    // Tab until the focus is on the named control; false when it never gets there.
    [[nodiscard]] bool tabTo(std::string_view name) {
        for (int i = 0; i < 20; ++i) {
            driver.key(Key::Tab);
            if (focused() == name) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(PanelsAndKeysTest, AnOpenPanelCoversTheMenuUntilTheBackKeyClosesIt) {
    openMenu();
    struct Case {
        const char* opener;
        const char* shownWhileOpen;
    };
    for (const Case c : {Case{"SettingsButton", "SettingsBlocker"},
                         Case{"HowToPlay", "HowToPlayBlocker"}, Case{"Badge", "ProfilePanel"}}) {
        SCOPED_TRACE(c.opener);
        tap(c.opener);
        driver.advance(0.5);
        ASSERT_TRUE(shown(c.shownWhileOpen));
        // Nothing behind the panel opens a second one on top of it.
        for (const char* behind : {"Badge", "SettingsButton", "HowToPlay", "Play", "ExitButton"}) {
            expectCovered(behind);
        }
        driver.back();
        driver.advance(0.5);
        EXPECT_FALSE(shown(c.shownWhileOpen));
        EXPECT_EQ(toasts("Press Agnain To Exit"), 0) << "closing a panel is not a press to exit";
        tap("SoundIcon");  // the menu answers again
    }
    EXPECT_FALSE(settingsIn());
    EXPECT_EQ(device.quitRequests(), 0);
}

TEST_F(PanelsAndKeysTest, TheBackKeyClosesTheTopmostPanelThenCountsOnTheBareMenu) {
    openMenu();
    UserProfileManager::Coins(1000);
    tap("PrivateTable");
    tap("PlayStake");  // refused: the notice comes up over the private table
    ASSERT_TRUE(shown("Notice"));
    driver.back();
    EXPECT_FALSE(shown("Notice"));
    EXPECT_TRUE(shown("PrivateTablePanel")) << "only the topmost one closes";
    driver.back();  // the private table's Back reloads the menu
    ASSERT_TRUE(reach("Menu"));
    EXPECT_FALSE(shown("PrivateTablePanel"));
    EXPECT_EQ(toasts("Press Agnain To Exit"), 0);

    // Offline with no stored list, two quick presses on the bare menu quit.
    tap("Badge");
    driver.back();
    EXPECT_FALSE(shown("ProfilePanel"));
    driver.back();
    EXPECT_EQ(device.quitRequests(), 0);
    driver.back();
    EXPECT_EQ(device.quitRequests(), 1);
}

TEST_F(PanelsAndKeysTest, TheExitQuestionTakesEnterForYesAndTheBackKeyForNo) {
    device.setReachability(Reachability::ViaLocalNetwork);
    openMenu();
    driver.back();
    driver.back();
    ASSERT_TRUE(shown("ExitQuestion"));
    driver.back();
    EXPECT_FALSE(shown("ExitQuestion"));
    driver.advance(0.5);
    driver.back();
    driver.back();
    ASSERT_TRUE(shown("ExitQuestion"));
    driver.key(Key::Enter);
    EXPECT_EQ(device.quitRequests(), 1);
}

TEST_F(PanelsAndKeysTest, TheNameIsEditedWithTheCaretKeysSelectAllAPasteAndTheLimit) {
    openMenu();
    tap("Badge");
    tap("EditName");
    // The field has the keys at once, the caret after the stored name.
    driver.type("a");
    EXPECT_EQ(text("Typed"), "Guesta|");
    driver.key(Key::Home);
    driver.type("Mr ");
    EXPECT_EQ(text("Typed"), "Mr |Guesta");
    driver.key(Key::End);
    engine.postEvent(InputEvent::backspace());
    driver.key(Key::Left);
    driver.key(Key::Delete);
    EXPECT_EQ(text("Typed"), "Mr Gues|");
    driver.back();  // the back key drops the edit and keeps the stored name
    EXPECT_FALSE(shown("NameInput"));
    EXPECT_TRUE(shown("ProfilePanel")) << "the first back key only ends the edit";
    EXPECT_EQ(store.getString("UeserName"), "Guest");

    tap("EditName");
    driver.key(Key::SelectAll);
    driver.type("Anna\nMaria Lucia Fernanda da Silva");  // a pasted line break is dropped
    EXPECT_EQ(text("Typed").find('\n'), std::string::npos);
    driver.enter();
    EXPECT_EQ(store.getString("UeserName"), "AnnaMaria Lucia Fernanda");
    // The badge shows it too, fitted to its place: 24 letters end in an ellipsis there.
    driver.frame();
    EXPECT_EQ(text("BadgeName"), "AnnaMaria Lucia\u2026");
}

TEST_F(PanelsAndKeysTest, TheWheelMovesTheSliderAndTheStepperAndAHeldButtonRepeats) {
    openMenu();
    UserProfileManager::Coins(50000);
    openMenu();  // the slider takes its range when the screen opens
    tap("PrivateTable");
    ASSERT_TRUE(driver.wheel("Slider", 3.0F));
    EXPECT_EQ(text("PrivateCoinText"), "$ 7 K");
    EXPECT_EQ(engine.find("Slider")->getComponent<Slider>()->value(), 7000.0F);
    ASSERT_TRUE(driver.wheel("Knob", -1.0F));
    EXPECT_EQ(text("PrivateCoinText"), "$ 5 K");

    ASSERT_TRUE(driver.wheel("CoinPlate", 2.0F));
    EXPECT_EQ(text("CoinText"), "1200");
    ASSERT_TRUE(driver.wheel("Plus", 1.0F));
    ASSERT_TRUE(driver.wheel("Minus", -2.0F));
    EXPECT_EQ(text("CoinText"), "1100");

    // Held for a second: one step going down, then one at 0.4 s and every 0.1 s after.
    ASSERT_TRUE(driver.hold("Plus", 1.0));
    EXPECT_EQ(text("CoinText"), "1900");
    driver.advance(1.0);
    EXPECT_EQ(text("CoinText"), "1900") << "the release ends the repeats";
}

TEST_F(PanelsAndKeysTest, TheKeyboardAloneGoesFromTheMenuThroughARoundBackToTheMenu) {
    AutoPlayer::enabled = true;  // the table's own keys are the table's business
    openMenu();
    // The settings by keys: the focus goes into the panel and back out to its opener.
    ASSERT_TRUE(tabTo("SettingsButton"));
    driver.key(Key::Enter);
    driver.advance(0.5);
    ASSERT_TRUE(settingsIn());
    EXPECT_EQ(focused(), "CloseSettings");
    ASSERT_TRUE(tabTo("SevensToggle"));
    driver.key(Key::Space);
    EXPECT_EQ(store.getInt("SevensAreHigh"), 1);
    ASSERT_TRUE(tabTo("CloseSettings"));
    driver.key(Key::Enter);
    driver.advance(0.5);
    EXPECT_FALSE(settingsIn());
    EXPECT_EQ(focused(), "SettingsButton");

    ASSERT_TRUE(tabTo("Play"));
    driver.key(Key::Enter);
    ASSERT_TRUE(reach("Game"));
    ASSERT_TRUE(driver.runUntil([&] { return screen() == "Scorecard"; }, 900.0));
    ASSERT_TRUE(reach("Scorecard"));
    driver.key(Key::Tab);
    EXPECT_EQ(focused(), "Next Round Button");
    // The round review over the score card is in the cycle too, on the top row.
    driver.key(Key::Tab);
    EXPECT_EQ(focused(), "Review Round Button");
    // Opened and closed by keys, the review leaves no frame behind.
    driver.key(Key::Enter);
    driver.frame();
    expectFrameOnAReachableControl("the review open");
    ASSERT_TRUE(tabTo("Review Close"));
    driver.key(Key::Enter);
    for (int frame = 0; frame < 10; ++frame) {
        driver.frame();
        expectFrameOnAReachableControl("the review closed");
    }
    EXPECT_EQ(focused(), "Review Round Button");
    driver.key(Key::Tab);
    EXPECT_EQ(focused(), "Leave Button");
    driver.key(Key::Enter);
    ASSERT_TRUE(reach("Menu"));
}

TEST_F(PanelsAndKeysTest, AFrameIsLeftOnlyOnAControlThatIsShownAndReachable) {
    openMenu();
    struct Case {
        const char* opener;
        const char* close;
    };
    for (const Case c :
         {Case{"QuestsButton", "CloseQuests"}, Case{"AchievementsButton", "CloseAchievements"},
          Case{"SettingsButton", "CloseSettings"}, Case{"HowToPlay", "CloseHowToPlay"},
          Case{"Badge", "CloseProfile"}}) {
        SCOPED_TRACE(c.opener);
        tap(c.opener);
        driver.advance(0.5);
        ASSERT_TRUE(tabTo(c.close));
        driver.key(Key::Enter);
        for (int frame = 0; frame < 40; ++frame) {
            driver.frame();
            expectFrameOnAReachableControl("frame " + std::to_string(frame) + " after closing");
        }
        driver.key(Key::Tab);
        expectFrameOnAReachableControl("after the next Tab");
    }
}

TEST_F(PanelsAndKeysTest, ShiftTabGoesBackThroughTheMenusControls) {
    openMenu();
    driver.key(Key::Tab);
    std::vector<std::string> forward{focused()};
    for (int i = 0; i < 4; ++i) {
        driver.key(Key::Tab);
        forward.push_back(focused());
    }
    for (int i = 3; i >= 0; --i) {
        driver.key(Key::BackTab);
        EXPECT_EQ(focused(), forward[static_cast<std::size_t>(i)]) << "step back " << 4 - i;
    }
}

TEST_F(PanelsAndKeysTest, TheWindowsCloseAsksOnTheTableAndQuitsOnTheMenu) {
    openMenu();
    tap("Play");
    ASSERT_TRUE(reach("Game"));
    driver.closeWindow();
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_TRUE(shown("QuitCanvas/Dialog"));
    EXPECT_EQ(engine.time().timeScale(), 0.0);
    driver.key(Key::Enter);  // No is ready: Enter alone keeps the table
    EXPECT_FALSE(shown("QuitCanvas/Dialog") && engine.time().timeScale() == 0.0);
    EXPECT_EQ(screen(), "Game");
    driver.closeWindow();
    driver.key(Key::Left);
    driver.key(Key::Enter);
    ASSERT_TRUE(reach("Menu"));
    driver.closeWindow();
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace th::test
