// The menu as a player meets it: first launch, the coin check on Play, settings, the private
// table, leaving by the double back press.
#include <string>

#include "AppFixture.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "platform/Toggle.h"
#include "profile/CustomeTableManager.h"
#include "profile/UserProfileManager.h"
#include "screens/menu/HowToPlayPanelLayout.h"
#include "shell/SceneController.h"
#include "shell/SoundManager.h"
#include "table/GameData.h"

namespace th::test {
namespace {

// Plays through the menu by tapping named objects and checks the labels, the store, the sound
// state and the table's stake and rounds that follow. Settings live in the store and are read when
// the menu opens, so a test that changes coins or settings behind the menu's back opens it again.
// Slides and screen changes need frames, so taps that start them are followed by an advance or by
// reach. Sounds and quit requests land in the fixture's recording devices, where they are counted.
class MenuFlowTest : public AppFixture {
  protected:
    // The slider's position, 0 to 100, and not the stored level: while muted it reads 0 and the
    // store still keeps the level.
    [[nodiscard]] float volume() const {
        return engine.find("VolumeSlider")->getComponent<Slider>()->value();
    }
};

TEST_F(MenuFlowTest, TheFirstLaunchOpensTheMenuWithAFreshProfile) {
    openMenu();
    EXPECT_EQ(screen(), "Menu");
    EXPECT_EQ(text("BadgeName"), "Guest");
    EXPECT_EQ(text("BadgeCoins"), "10000");
    EXPECT_EQ(store.getInt("bg"), 12);
    EXPECT_EQ(store.getInt("Audio"), 1);
    // The key is checked as well as the value, since reading a missing key could also give 0.
    EXPECT_TRUE(store.hasKey("SevensAreHigh"));
    EXPECT_EQ(store.getInt("SevensAreHigh"), 0);
    // Compares pictures by pointer: the background must be the very entry of the list that the
    // stored number selects.
    const auto* background = engine.find("Background")->getComponent<Image>();
    EXPECT_EQ(background->picture(), shell.scenes.get()->BackgroundSprite.at(12));

    tap("Badge");
    ASSERT_TRUE(shown("ProfilePanel"));
    EXPECT_EQ(text("ProfilePanel/Dialog/NameText"), "Guest");
    EXPECT_EQ(text("TotalCoins"), "Chips: 10000");
    EXPECT_EQ(text("TotalMatches"), "Total Matches: 0");
    EXPECT_EQ(text("TotalWins"), "Total Win: 0");
    EXPECT_EQ(text("TotalCollected"), "Total Chips Collected: 0");
    tap("CloseProfile");
    EXPECT_FALSE(shown("ProfilePanel"));
}

TEST_F(MenuFlowTest, ANewNameIsStoredAndShownOnTheBadge) {
    openMenu();
    tap("Badge");
    tap("EditName");
    EXPECT_FALSE(shown("ProfilePanel/Dialog/NameText"));
    tap("Field");
    // One backspace for each letter of "Guest".
    for (int i = 0; i < 5; ++i) {
        engine.postEvent(InputEvent::backspace());
    }
    driver.type("Ana Lu");
    driver.enter();
    EXPECT_EQ(store.getString("UeserName"), "Ana Lu");
    EXPECT_EQ(text("BadgeName"), "Ana Lu");
    EXPECT_TRUE(shown("ProfilePanel/Dialog/NameText"));
    EXPECT_FALSE(shown("NameInput"));

    // An empty name is a name too.
    tap("EditName");
    tap("Field");
    // Six this time, as the space in "Ana Lu" counts.
    for (int i = 0; i < 6; ++i) {
        engine.postEvent(InputEvent::backspace());
    }
    // Lets the posted backspaces reach the field before the name is confirmed.
    driver.frame();
    tap("ConfirmName");
    EXPECT_EQ(store.getString("UeserName"), "");
    EXPECT_EQ(text("BadgeName"), "");
}

TEST_F(MenuFlowTest, PlayIsRefusedAtExactlyAThousandCoinsAndTakenAtOneMore) {
    openMenu();
    // The limit itself is refused, so 1000 stays on the menu and 1001 is the least that plays.
    UserProfileManager::Coins(1000);
    tap("Play");
    EXPECT_EQ(toasts("You Dont Have Enough Money"), 1);
    EXPECT_TRUE(shown("Notice"));
    // Gives a screen change time to show, had the refused tap started one.
    driver.advance(0.5);
    EXPECT_EQ(screen(), "Menu");
    tap("NoticeYes");
    EXPECT_FALSE(shown("Notice"));

    UserProfileManager::Coins(1001);
    tap("Play");
    EXPECT_TRUE(shown("SceneController/LoadingScreen"));
    ASSERT_TRUE(reach("Game"));
    // Play on the menu always sets up the same table here: a stake of 500 over three rounds.
    EXPECT_EQ(GameData::BetChips, 500);
    EXPECT_EQ(GameData::Round, 3);
}

TEST_F(MenuFlowTest, TheStepperPlaysAQuickTableAtTheChosenStake) {
    openMenu();
    tap("PrivateTable");
    ASSERT_TRUE(shown("PrivateTablePanel"));
    EXPECT_EQ(text("CoinText"), "1000");
    // The stepper starts at its lowest stake, so Minus leaves 1000 standing and says so in a
    // toast.
    tap("Minus");
    EXPECT_EQ(text("CoinText"), "1000");
    EXPECT_EQ(toasts("Please Select Appropriate Amount !!!!"), 1);
    std::string seen;
    // The first ten presses add 100 each, from 1000 to 2000. Another 31 at that step would end at
    // 5100, so reaching 6000 shows that the steps grow.
    for (int i = 0; i < 41; ++i) {
        tap("Plus");
        seen += text("CoinText") + (i % 10 == 9 ? "|" : " ");
    }
    // Ten stakes of four digits, each with a space or the bar after it, make exactly 50
    // characters.
    EXPECT_EQ(seen.substr(0, 50), "1100 1200 1300 1400 1500 1600 1700 1800 1900 2000|");
    EXPECT_EQ(text("CoinText"), "6 k");
    tap("PlayStake");
    ASSERT_TRUE(reach("Game"));
    // The label shortens the stake to "6 k", but the table gets the full number.
    EXPECT_EQ(GameData::BetChips, 6000);
    EXPECT_EQ(GameData::Round, 3);
}

TEST_F(MenuFlowTest, TheSliderAndRoundsSetUpAPrivateTable) {
    openMenu();
    UserProfileManager::Coins(50000);
    openMenu();  // the slider takes its range when the screen opens
    tap("PrivateTable");
    auto* slider = engine.find("Slider")->getComponent<Slider>();
    // The top of the range is what the player owns, so no stake above it can be set.
    EXPECT_EQ(slider->maxValue(), 50000.0F);
    slider->setValue(150000.0F);  // held at the player's coins
    EXPECT_EQ(text("PrivateCoinText"), "$ 50 K");
    slider->setValue(12000.0F);
    EXPECT_EQ(text("PrivateCoinText"), "$ 12 K");
    tap("Rounds6");
    tap("Rounds6");  // pressing the chosen one again keeps it
    EXPECT_EQ(engine.findObjectOfType<CustomeTableManager>()->round, 6);
    tap("Create");
    ASSERT_TRUE(reach("Game"));
    EXPECT_EQ(GameData::BetChips, 12000);
    EXPECT_EQ(GameData::Round, 6);
}

TEST_F(MenuFlowTest, BackOnThePrivateTableReloadsAFreshMenu) {
    openMenu();
    tap("PrivateTable");
    tap("Plus");
    tap("PrivateBack");
    // The screen is called Menu before and after, so it is the loading screen coming and going
    // that tells when the reload is done.
    ASSERT_TRUE(reach("Menu"));
    EXPECT_FALSE(shown("PrivateTablePanel"));
    // Plus had raised the stake to 1100; the fresh menu is back at the starting 1000.
    EXPECT_EQ(engine.findObjectOfType<CustomeTableManager>()->coin, 1000);
}

TEST_F(MenuFlowTest, TheSettingsPanelSlidesInAndWritesBothSettings) {
    openMenu();
    // The resting place is read before the panel moves, to compare with it at both ends of the
    // slide.
    const float restX = driver.position("SettingsPanel")->x;
    tap("SettingsButton");
    driver.advance(0.5);
    EXPECT_LT(driver.position("SettingsPanel")->x, restX);
    tap("SevensToggle");
    EXPECT_EQ(store.getInt("SevensAreHigh"), 1);
    ASSERT_TRUE(driver.wheel("VolumeSlider", -10.0F));  // down to 0: off
    EXPECT_EQ(store.getInt("Audio"), 0);
    EXPECT_FALSE(SoundManager::soundStatus);
    tap("CloseSettings");
    driver.advance(0.5);
    EXPECT_EQ(driver.position("SettingsPanel")->x, restX);
}

TEST_F(MenuFlowTest, TheRulesSlideInFromTheLeftToTheMiddleAndOutAgain) {
    openMenu();
    const float restX = driver.position("HowToPlayPanel")->x;
    // The middle of the screen is 0, so this is beyond the left edge.
    EXPECT_LT(restX, -Canvas::kWidth / 2.0F);
    tap("HowToPlay");
    driver.advance(0.5);
    // In, it stands in the middle of the screen.
    EXPECT_FLOAT_EQ(driver.position("HowToPlayPanel")->x, 0.0F);
    tap("CloseHowToPlay");
    driver.advance(0.5);
    EXPECT_EQ(driver.position("HowToPlayPanel")->x, restX);
}

TEST_F(MenuFlowTest, TheSpeakerAndTheSettingsShowOneSoundSetting) {
    openMenu();
    tap("SoundIcon");
    EXPECT_FALSE(SoundManager::soundStatus);
    EXPECT_EQ(store.getInt("Audio"), 0);
    tap("SettingsButton");
    driver.advance(0.5);
    EXPECT_EQ(volume(), 0.0F) << "muted, the slider stands at 0";
    tap("CloseSettings");
    driver.advance(0.5);
    EXPECT_FALSE(SoundManager::soundStatus) << "closing the settings keeps the sound off";
    // Opening the menu again sets the sound up from the store, which must not turn it back on.
    openMenu();
    EXPECT_FALSE(SoundManager::soundStatus) << "the next screen keeps it off too";
    tap("SoundIcon");
    EXPECT_TRUE(SoundManager::soundStatus);
    // No level was chosen before the mute, so the sound comes back at full.
    EXPECT_EQ(volume(), 100.0F);
    EXPECT_EQ(store.getInt("Audio"), 1);
}

TEST_F(MenuFlowTest, TheVolumeSliderSetsTheLevelAndTheSpeakerMutesAndUnmutesKeepingIt) {
    struct Case {
        const char* name;
        bool audioStored;
        int audio;
        bool volumeStored;
        int volume;
        float shown;  // the slider as the settings open
    };
    // What older stores hold: "Audio" alone; a level out of range reads as full.
    for (const Case& c : {Case{"sound on, no level yet", true, 1, false, 0, 100.0F},
                          Case{"sound off, no level yet", true, 0, false, 0, 0.0F},
                          Case{"a level kept", true, 1, true, 35, 35.0F},
                          Case{"a level kept while off", true, 0, true, 35, 0.0F},
                          Case{"a level out of range", true, 1, true, 250, 100.0F}}) {
        SCOPED_TRACE(c.name);
        store.setInt("Audio", c.audio);
        if (c.volumeStored) {
            store.setInt("Volume", c.volume);
        } else {
            // The store is shared by all the cases, so a level left by an earlier one has to go.
            store.deleteKey("Volume");
        }
        // Opened for each case, because the slider takes its value from the store at that moment.
        openMenu();
        EXPECT_EQ(volume(), c.shown);
        EXPECT_EQ(text("VolumeText"), std::to_string(static_cast<int>(c.shown)));
    }

    // A known start for the steps below, as the last case left a level of 250.
    store.setInt("Audio", 1);
    store.setInt("Volume", 100);
    openMenu();
    tap("SettingsButton");
    driver.advance(0.5);
    // Six notches down from 100 leave 40.
    ASSERT_TRUE(driver.wheel("VolumeSlider", -6.0F));  // ten a notch
    EXPECT_EQ(volume(), 40.0F);
    EXPECT_EQ(store.getInt("Volume"), 40);
    EXPECT_EQ(text("VolumeText"), "40");
    // Empties the record so that the next sound is the only one counted.
    sound.clear();
    SoundManager::on(engine)->Play(3);
    ASSERT_EQ(sound.volumes().size(), 1U);
    // The player is given the level as a fraction: 40 of 100 is 0.4.
    EXPECT_FLOAT_EQ(sound.volumes().front(), 0.4F);
    tap("CloseSettings");
    driver.advance(0.5);

    // The speaker mutes: the slider shows 0, the level waits; unmuted it is 40 again.
    tap("SoundIcon");
    EXPECT_EQ(volume(), 0.0F);
    EXPECT_EQ(store.getInt("Audio"), 0);
    EXPECT_EQ(store.getInt("Volume"), 40);
    sound.clear();
    SoundManager::on(engine)->Play(3);
    EXPECT_TRUE(sound.played().empty());
    tap("SoundIcon");
    EXPECT_EQ(volume(), 40.0F);
    SoundManager::on(engine)->Play(3);
    // Still a single entry: the sound asked for while muted never reached the player.
    ASSERT_EQ(sound.volumes().size(), 1U);
    EXPECT_FLOAT_EQ(sound.volumes().front(), 0.4F);

    // The slider at 0 is off too, and raising it again turns sound on at the new level.
    tap("SettingsButton");
    driver.advance(0.5);
    ASSERT_TRUE(driver.wheel("VolumeSlider", -10.0F));
    EXPECT_FALSE(SoundManager::soundStatus);
    EXPECT_EQ(store.getInt("Audio"), 0);
    EXPECT_EQ(store.getInt("Volume"), 40) << "0 is off, not a level";
    ASSERT_TRUE(driver.wheel("VolumeSlider", 2.0F));
    EXPECT_TRUE(SoundManager::soundStatus);
    // Two notches up from 0 give 20, which replaces the 40 kept until now.
    EXPECT_EQ(store.getInt("Volume"), 20);
}

TEST_F(MenuFlowTest, TheDoubleBackPressQuitsOnlyOfflineWithNoStoredList) {
    device.setReachability(Reachability::ViaLocalNetwork);
    openMenu();
    // With a network, two quick presses bring up the question instead of quitting, and each press
    // shows its toast.
    driver.back();
    driver.back();
    EXPECT_EQ(toasts("Press Agnain To Exit"), 2);
    EXPECT_TRUE(shown("ExitQuestion"));
    EXPECT_EQ(device.quitRequests(), 0);
    tap("ExitQuestionNo");
    EXPECT_FALSE(shown("ExitQuestion"));
    // Lets the earlier presses grow old, so they cannot pair with the ones below.
    driver.advance(1.0);
    EXPECT_EQ(device.quitRequests(), 0);

    device.setReachability(Reachability::NotReachable);
    driver.back();
    driver.advance(0.5);  // too slow for a double press
    driver.back();
    EXPECT_EQ(device.quitRequests(), 0);
    // The late press above counts as the first of a new pair, so this one right after it quits.
    driver.back();
    EXPECT_EQ(device.quitRequests(), 1);
}

TEST_F(MenuFlowTest, ExitIsNeverADeadButton) {
    device.setReachability(Reachability::ViaMobileData);
    openMenu();
    tap("ExitButton");
    ASSERT_TRUE(shown("ExitQuestion"));
    tap("ExitQuestionYes");
    EXPECT_EQ(device.quitRequests(), 1);
    // The fixture passes the device's quit on to the engine, so both must have seen it.
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(MenuFlowTest, ABackgroundOutsideTheListIsLoggedAndTheMenuStillOpens) {
    // Marks the first launch as past, so the coins and background stored here are used in place of
    // a fresh profile's.
    store.setInt("isFirstGameLaunch", 1);
    store.setInt("coins", 5000);
    store.setInt("bg", 40);
    openMenu();
    EXPECT_EQ(logged("Exception :"), 1);
    EXPECT_EQ(screen(), "Menu");
    // A number with no entry in the list leaves the background without a picture.
    EXPECT_EQ(engine.find("Background")->getComponent<Image>()->picture(), nullptr);
    // The 5000 coins are over the limit for Play, so the table must still open.
    tap("Play");
    ASSERT_TRUE(reach("Game"));
}

}  // namespace
}  // namespace th::test
