// Sound effects by number, the sound switch shared by every manager, and the status icon.
#include <gtest/gtest.h>

#include <vector>

#include "ShellFixture.h"
#include "platform/Image.h"
#include "shell/SoundManager.h"

namespace th {
namespace {

// Drives one SoundManager through the fixture's engine and reads the outcome from three places:
// the cues the sound double recorded, the picture on the icon object and the stored "Audio" value.
// The constructor wires the manager to its icon before activating the object, so a test starts
// with a manager that is ready to play. The on/off switch belongs to the class and not to one
// manager, which is why a second manager created later obeys a change made through the first.
class SoundManagerTest : public ShellFixture {
  protected:
    SoundManagerTest() {
        GameObject& object = engine.createObject(SoundManager::kObjectName);
        // The object stays inactive until statusImage and icons are set, so what the manager does
        // on activation finds them in place; the first test expects the "on" picture before any
        // call.
        object.setActive(false);
        manager = &object.addComponent<SoundManager>();
        icon = &engine.createObject("Sound icon");
        icon->addComponent<Image>();
        manager->statusImage = icon;
        manager->icons = {on, off};
        object.setActive(true);
    }

    [[nodiscard]] PictureRef iconShown() const { return icon->getComponent<Image>()->picture(); }

    SoundManager* manager = nullptr;
    GameObject* icon = nullptr;
    PictureRef on = picture("sound on");
    PictureRef off = picture("sound off");
};

TEST_F(SoundManagerTest, PlaysEachEffectOnceWhileSoundIsOn) {
    EXPECT_EQ(iconShown(), on);
    manager->Play(0);
    manager->Play(8);
    manager->Play(2);
    EXPECT_EQ(sound.played(), (std::vector<int>{0, 8, 2}));
}

TEST_F(SoundManagerTest, IsFoundOnItsNamedObject) {
    EXPECT_EQ(SoundManager::on(engine), manager);
    // The lookup goes by the object's name, so after the rename on() returns null although the
    // component still exists.
    engine.find(SoundManager::kObjectName)->setName("Elsewhere");
    EXPECT_EQ(SoundManager::on(engine), nullptr);
}

TEST_F(SoundManagerTest, SoundOffSilencesEveryEffectAndShowsTheSecondIcon) {
    manager->changeStatus();
    EXPECT_FALSE(SoundManager::soundStatus);
    EXPECT_EQ(iconShown(), off);
    for (int i = 0; i <= 8; ++i) {
        manager->Play(i);
    }
    EXPECT_TRUE(sound.played().empty());
    // One sound setting: the switch is stored, for the settings and the next screens.
    EXPECT_EQ(store.getInt("Audio"), 0);

    manager->changeStatus();
    manager->Play(5);
    EXPECT_EQ(sound.played(), (std::vector<int>{5}));
    EXPECT_EQ(iconShown(), on);
}

TEST_F(SoundManagerTest, TheSwitchIsSharedByTheNextScreensManager) {
    manager->changeStatus();
    GameObject& next = engine.createObject("Another SoundsManager");
    auto& second = next.addComponent<SoundManager>();
    second.Play(1);
    EXPECT_TRUE(sound.played().empty());
}

TEST_F(SoundManagerTest, EffectsMapToTheirCuesAndUnknownIndicesAreSkipped) {
    // An effect number is an index into soundFiles: 1 gives cue 3, while 2 is one past the end and
    // -1 lies below the start, so neither plays.
    manager->soundFiles = {4, 3};
    manager->Play(1);
    manager->Play(2);
    manager->Play(-1);
    EXPECT_EQ(sound.played(), (std::vector<int>{3}));
    EXPECT_TRUE(Log::capturedContains("no sound 2"));
}

}  // namespace
}  // namespace th
