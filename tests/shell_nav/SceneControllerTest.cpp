// Loading screens behind the loading panel, one controller for the run, backgrounds and cloths.
#include "shell/SceneController.h"

#include <memory>

#include "NavFixture.h"
#include "platform/Image.h"
#include "profile/UserPrefs.h"
#include "shell/CardSpriteHolder.h"

namespace th::test {
namespace {

// Loads dressed screens through a SceneController and tells by picture name which background and
// cloth each one received. Every screen is built with a controller of its own; the first to
// register in the ShellContext stays for later loads and the others remove themselves, so a test
// may keep a pointer to the first. A load is only requested at first: frames must run before the
// screen changes, and one more before the loading panel goes. The background and cloth choices
// come from stored preferences and are applied as a screen loads, so tests set them beforehand.
PictureRef art(const char* name) {
    return std::make_shared<Picture>(1, 1, name);
}

// The stored choice is the position in this list: 2 gives "bg2", and 3 or more is outside it. The
// cloths work the same way with 0 and 1.
const std::vector<PictureRef>& backgrounds() {
    static const std::vector<PictureRef> list{art("bg0"), art("bg1"), art("bg2")};
    return list;
}
const std::vector<PictureRef>& cloths() {
    static const std::vector<PictureRef> list{art("cloth0"), art("cloth1")};
    return list;
}

// Every screen carries a controller, a background and a table picture, as the app's do.
void dressedScreen(Engine& e, ShellContext& shell) {
    GameObject& holder = e.createObject("Controller");
    holder.setSortingOrder(100);
    auto& controller = holder.addComponent<SceneController>(shell);
    controller.BackgroundSprite = backgrounds();
    // Left active here; hiding it when the run starts is the controller's work, which the first
    // test checks.
    controller.loadingScreen = &e.createObject("Loading", &holder);
    for (const char* name : {"Back1", "Back2"}) {
        GameObject& back = e.createObject(name);
        back.setTag(SceneController::BackTag);
        // The name "authored" marks a picture nobody has replaced, so a test can tell an untouched
        // object from a dressed one.
        back.addComponent<Image>().setPicture(art("authored"));
    }
    GameObject& table = e.createObject("Cloth");
    table.setTag(SceneController::TableTag);
    table.addComponent<Image>().setPicture(art("authored"));
    e.createObject("Pictures").addComponent<CardSpriteHolder>(shell).tableSprite = cloths();
}

class SceneControllerTest : public NavFixture {
  protected:
    SceneControllerTest() {
        for (const char* name : {"Menu", "Game", "Scorecard"}) {
            screen(name, [this](Engine& e) { dressedScreen(e, shell); });
        }
    }
    // The object must exist, be active and have an Image with a picture, since nothing is checked
    // on the way to the name.
    [[nodiscard]] std::string pictureOf(const char* object) const {
        return engine.find(object)->getComponent<Image>()->picture()->name;
    }
    [[nodiscard]] bool loadingShown() const {
        // The panel is switched off rather than destroyed, so a plain find would miss it while
        // hidden. A screen without a panel counts as not loading.
        GameObject* loading = engine.findIncludingInactive("Controller/Loading");
        return loading != nullptr && loading->activeSelf();
    }
};

TEST_F(SceneControllerTest, TheFirstControllerSetsUpTheRunAndStays) {
    // Turned on first, so that finding it off below shows the controller did it.
    Log::setEnabled(true);
    open("Menu");
    SceneController* first = shell.scenes.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(engine.find("Controller")->getComponent<SceneController>(), first);
    EXPECT_FALSE(Log::enabled());
    EXPECT_EQ(engine.time().targetFrameRate(), 30);
    EXPECT_EQ(engine.time().sleepTimeout(), -1);
    EXPECT_FALSE(loadingShown());

    first->LoadLevel("Game");
    EXPECT_TRUE(loadingShown());
    // The flag and the panel do not end together: the flag drops once the new screen is in, the
    // panel a frame later, when the waiting sequence runs again.
    EXPECT_TRUE(first->loading);
    frames(1);  // the load happens after this frame
    EXPECT_EQ(engine.screens().currentName(), "Game");
    EXPECT_FALSE(first->loading);
    EXPECT_TRUE(loadingShown());
    frames(1);  // the sequence sees it on its next frame
    EXPECT_FALSE(loadingShown());

    // The Game screen was built with a second controller; after this frame it must be gone, with
    // the first still registered.
    frames(1);
    EXPECT_EQ(shell.scenes.get(), first);
    int controllers = 0;
    engine.scene().forEach(
        [&](GameObject& o) { controllers += o.getComponent<SceneController>() != nullptr ? 1 : 0; },
        true);
    EXPECT_EQ(controllers, 1);
}

TEST_F(SceneControllerTest, EveryLoadAppliesTheSelectedBackgroundAndOnTheTableTheCloth) {
    UserPrefs::Background(2);
    UserPrefs::Tabel(1);
    open("Menu");
    EXPECT_EQ(pictureOf("Back1"), "bg2");
    EXPECT_EQ(pictureOf("Back2"), "bg2");
    // The Menu has an object with the table tag too, yet its picture stays: the cloth is put on
    // only in the Game screen.
    EXPECT_EQ(pictureOf("Cloth"), "authored");

    shell.scenes.get()->LoadLevel("Game");
    frames(2);
    EXPECT_EQ(pictureOf("Back1"), "bg2");
    EXPECT_EQ(pictureOf("Cloth"), "cloth1");

    // The end of a round loads the score card directly; it is dressed all the same.
    UserPrefs::Background(0);
    // Bypasses LoadLevel, so the dressing must follow from the screen change itself and not from
    // the controller's own loading sequence.
    engine.loadScreen("Scorecard");
    frames(1);
    EXPECT_EQ(pictureOf("Back1"), "bg0");
    EXPECT_EQ(pictureOf("Cloth"), "authored");
    EXPECT_EQ(logged("Exception :"), 0);
}

TEST_F(SceneControllerTest, ABackgroundOutsideTheListIsLoggedAndAClothFallsBackToTheFirst) {
    UserPrefs::Background(12);
    open("Menu");
    EXPECT_EQ(pictureOf("Back1"), "authored");
    EXPECT_EQ(pictureOf("Back2"), "authored");
    // Choice 12 fails once for the whole screen: two objects carry the background tag, but a
    // single line is logged.
    EXPECT_EQ(logged("Exception :"), 1);

    UserPrefs::Tabel(7);
    shell.scenes.get()->LoadLevel("Game");
    frames(2);
    EXPECT_EQ(engine.screens().currentName(), "Game");
    EXPECT_FALSE(loadingShown());
    // A cloth beyond the list wears cloth 0 rather than failing the loader.
    EXPECT_EQ(pictureOf("Cloth"), "cloth0");
    EXPECT_EQ(logged("Exception :"), 2);  // the background again
}

TEST_F(SceneControllerTest, AnUnknownScreenNeverLeavesTheLoadingPanelUp) {
    open("Menu");
    // No screen has this name, so the change that would normally end the wait does not come; the
    // panel must come down all the same, with the Menu still current.
    shell.scenes.get()->LoadLevel("PrivateTable");
    frames(3);
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(engine.screens().currentName(), "Menu");
    EXPECT_EQ(logged("No screen named \"PrivateTable\""), 1);
}

TEST_F(SceneControllerTest, NavigationWithoutAControllerStillChangesScreen) {
    screen("Bare");
    open("Bare");
    ASSERT_EQ(shell.scenes.get(), nullptr);
    // The Bare screen builds nothing, so there is no controller to ask and Navigate has to change
    // the screen without one. The Menu it reaches then brings the run's first controller.
    SceneController::Navigate(engine, SceneController::MAINMENU);
    frames(1);
    EXPECT_EQ(engine.screens().currentName(), "Menu");
    EXPECT_NE(shell.scenes.get(), nullptr);
}

// Two apps side by side (a replayed deal beside a game, a test beside another) each keep their
// own loader: the second one's controller neither removes itself nor answers the first's loads.
TEST_F(SceneControllerTest, AppsWithTheirOwnContextsKeepTheirOwnControllers) {
    open("Menu");
    // Declared before its engine, as in the fixture, so that it outlives the controllers
    // registered in it.
    ShellContext otherShell;
    Engine other;
    other.services().setSettings(store);
    for (const char* name : {"Menu", "Game"}) {
        other.screens().registerScreen(name,
                                       [&otherShell](Engine& e) { dressedScreen(e, otherShell); });
    }
    ASSERT_TRUE(other.openFirstScreen("Menu"));
    ASSERT_NE(otherShell.scenes.get(), nullptr);
    EXPECT_NE(otherShell.scenes.get(), shell.scenes.get());
    EXPECT_EQ(other.find("Controller")->getComponent<SceneController>(), otherShell.scenes.get());

    SceneController::Navigate(other, "Game");
    // Both engines are stepped, so a load wrongly taken up by the first app would show as a
    // changed screen or a visible panel.
    other.step(kFrame);
    frames(1);
    EXPECT_EQ(other.screens().currentName(), "Game");
    EXPECT_EQ(engine.screens().currentName(), "Menu");
    EXPECT_FALSE(loadingShown());
}

}  // namespace
}  // namespace th::test
