// The settings panel: stored values read, normalised and shown; toggles written; sound and icon.
#include "shell/Settings.h"

#include <memory>

#include "NavFixture.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Toggle.h"
#include "shell/Setting.h"
#include "shell/SoundManager.h"

namespace th::test {
namespace {

// Checks that the settings panel, the sound icon, the static sound switch and the store agree with
// one another. Opening the screen takes the read path, from the store to the toggles; pressing a
// toggle or the icon takes the write path, back to the store. Both toggles are wired to Settings,
// and the SoundManager sits on an object of its own. Each openSettings rebuilds them all from the
// store, so values must be stored before the call and references from an earlier one dropped after
// it.
class SettingsTest : public NavFixture {
  protected:
    SettingsTest() {
        screen("Menu", [this](Engine& e) {
            GameObject& root = e.createObject("Settings");
            auto& settings = root.addComponent<Settings>(shell);
            settings.animator = &root.addComponent<Animator>();
            settings.sevensToggle = &e.createObject("Sevens", &root).addComponent<Toggle>();
            settings.audioToggle = &e.createObject("Audio", &root).addComponent<Toggle>();
            // The new state that comes with the change is dropped here, so toggleSettings has to
            // work out the value by itself; the audio toggle is wired the same way.
            settings.sevensToggle->onChange.addFor(&settings,
                                                   [](Settings& s, bool) { s.toggleSettings(); });
            settings.audioToggle->onChange.addFor(&settings,
                                                  [](Settings& s, bool) { s.toggleAudio(); });
            GameObject& holder = e.createObject(SoundManager::kObjectName);
            auto& manager = holder.addComponent<SoundManager>();
            // The order matters: the first picture is shown while sound is on, the second while it
            // is off.
            manager.icons = {std::make_shared<Picture>(1, 1, "on"),
                             std::make_shared<Picture>(1, 1, "off")};
            manager.statusImage = &e.createObject("SoundIcon", &holder);
            manager.statusImage->addComponent<Image>();
        });
    }
    Settings& openSettings() {
        open("Menu");
        frames(1);
        return *engine.find("Settings")->getComponent<Settings>();
    }
    [[nodiscard]] std::string icon() const {
        return engine.find("SoundsManager/SoundIcon")->getComponent<Image>()->picture()->name;
    }
};

TEST_F(SettingsTest, StoredValuesAreShownAndAnythingButZeroIsRewrittenAsOne) {
    struct Case {
        bool present;
        int stored;
        int kept;
    };
    // The last number is what the store must hold once the panel has opened: a missing key becomes
    // a written 0, while 5 and -2 both become 1.
    for (const Case& c : {Case{false, 0, 0}, Case{true, 0, 0}, Case{true, 1, 1}, Case{true, 5, 1},
                          Case{true, -2, 1}}) {
        SCOPED_TRACE(::testing::Message() << "stored " << c.stored << " present " << c.present);
        // One store serves all the cases, so the keys that the previous case left are removed
        // first.
        store.deleteKey("SevensAreHigh");
        store.deleteKey("Audio");
        if (c.present) {
            store.setInt("SevensAreHigh", c.stored);
            store.setInt("Audio", c.stored);
        }
        Settings& settings = openSettings();
        EXPECT_EQ(store.getInt("SevensAreHigh"), c.kept);
        // A value of 0 does not show by itself that the key was written, so its presence is
        // checked separately.
        EXPECT_TRUE(store.hasKey("SevensAreHigh"));
        EXPECT_EQ(settings.sevensAreHigh, c.kept);
        EXPECT_EQ(settings.sevensToggle->isOn(), c.kept == 1);
        EXPECT_EQ(store.getInt("Audio"), c.kept);
        EXPECT_EQ(settings.audioToggle->isOn(), c.kept == 1);
        EXPECT_EQ(SoundManager::soundStatus, c.kept == 1);
    }
}

TEST_F(SettingsTest, TogglesWriteTheStoreAndTheSoundSwitch) {
    store.setInt("Audio", 1);
    Settings& settings = openSettings();
    ASSERT_EQ(icon(), "on");
    // Nothing is stored for the sevens, so they open at 0; this press makes them 1 and the one at
    // the end brings them back to 0. Audio starts at 1, so its single press turns it off.
    settings.sevensToggle->press();
    EXPECT_EQ(store.getInt("SevensAreHigh"), 1);
    EXPECT_EQ(settings.sevensAreHigh, 1);
    settings.audioToggle->press();
    EXPECT_EQ(store.getInt("Audio"), 0);
    EXPECT_FALSE(SoundManager::soundStatus);
    EXPECT_EQ(icon(), "off");
    settings.sevensToggle->press();
    EXPECT_EQ(store.getInt("SevensAreHigh"), 0);
}

TEST_F(SettingsTest, TheIconButtonIsTheSameSettingAsThePanelsToggle) {
    store.setInt("Audio", 1);
    Settings& settings = openSettings();
    auto* manager = engine.find("SoundsManager")->getComponent<SoundManager>();
    // The change starts at the icon and must reach the panel's toggle and the store, the opposite
    // way round from pressing the toggle.
    manager->changeStatus();
    EXPECT_FALSE(SoundManager::soundStatus);
    EXPECT_FALSE(settings.audioToggle->isOn());
    EXPECT_EQ(store.getInt("Audio"), 0);
    EXPECT_EQ(icon(), "off");
    // With sound off the request must not get as far as the player, so nothing is recorded. That
    // is why the last check finds a single 3 and not two.
    manager->Play(3);
    EXPECT_TRUE(sound.played().empty());

    // Read again from the store, it stays off; the icon turns it on again everywhere.
    Settings& again = openSettings();
    EXPECT_FALSE(SoundManager::soundStatus);
    EXPECT_FALSE(again.audioToggle->isOn());
    // Looked up again, because reopening the screen replaced the manager that the earlier pointer
    // referred to.
    engine.find("SoundsManager")->getComponent<SoundManager>()->changeStatus();
    EXPECT_TRUE(again.audioToggle->isOn());
    EXPECT_EQ(store.getInt("Audio"), 1);
    engine.find("SoundsManager")->getComponent<SoundManager>()->Play(3);
    EXPECT_EQ(sound.played(), std::vector<int>{3});
}

TEST_F(SettingsTest, BothPanelsSlideByTheirFlag) {
    Settings& settings = openSettings();
    settings.TogglePanel(true);
    EXPECT_TRUE(settings.animator->getBool("slideIn"));
    settings.TogglePanel(false);
    EXPECT_FALSE(settings.animator->getBool("slideIn"));

    // Setting is a class apart from Settings; it needs only an animator to slide and uses the same
    // "slideIn" flag.
    GameObject& other = engine.createObject("Other");
    auto& setting = other.addComponent<Setting>();
    setting.animator = &other.addComponent<Animator>();
    setting.TogglePanel(true);
    EXPECT_TRUE(setting.animator->getBool("slideIn"));
}

}  // namespace
}  // namespace th::test
