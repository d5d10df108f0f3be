// The run-long screen loader and the background and table cloth it applies after every load.
#include "shell/SceneController.h"

#include <exception>
#include <stdexcept>

#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "profile/UserPrefs.h"
#include "shell/CardSpriteHolder.h"
#include "shell/ShellContext.h"

namespace th {
namespace {
// Carries out screen changes behind a loading panel and puts the chosen background and table
// pictures on the screen that opens. The first controller to wake takes the shell's scenes place
// and registers as the loader; live() compares against that place. A request reaches LoadLevel,
// whose sequence waits on the loading flag until OnSceneLoded clears it and applies the pictures.
// A picture that cannot be found is logged, and the load still finishes.
PictureRef backgroundFor(const PictureList& sprites, int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= sprites.size()) {
        throw std::out_of_range("background " + std::to_string(id) + " is not among the " +
                                std::to_string(sprites.size()) + " backgrounds");
    }
    return sprites.at(static_cast<std::size_t>(id));
}

void setPicture(GameObject& object, PictureRef picture) {
    if (auto* image = object.getComponent<Image>()) {
        image->setPicture(std::move(picture));
    }
}
}  // namespace

void SceneController::awake() {
    Log::setEnabled(false);
    // The place is already held by another controller. Returning here keeps this copy from
    // registering itself as the loader.
    if (shell_->scenes && !live()) {
        engine().destroy(gameObject());
        return;
    }
    shell_->scenes.fill(*this);
    engine().screens().setLoader(this, [this](const std::string& name) { LoadLevel(name); });
    engine().dontDestroyOnLoad(gameObject());
    if (loadingScreen != nullptr) {
        loadingScreen->setActive(false);
    }
    engine().time().setSleepTimeout(-1);
    engine().time().setTargetFrameRate(30);
}

void SceneController::onEnable() {
    // The copy that removes itself must not answer loads for the live one.
    if (!live() || subscribed_) {
        return;
    }
    subscribed_ = true;
    engine().screens().onScreenLoaded.add(this, &SceneController::OnSceneLoded);
}

// A copy that removed itself must leave the place and the loader alone, since both belong to the
// live controller.
void SceneController::onDestroy() {
    if (live()) {
        shell_->scenes.release(*this);
        engine().screens().clearLoader(this);
    }
}

bool SceneController::live() const {
    return shell_->scenes.get() == this;
}

void SceneController::LoadLevel(const std::string& name) {
    startSequence(LoadLevelWithName(name));
}

// The name is taken by value because the sequence goes on after LoadLevel returns, when a
// reference could dangle.
Sequence SceneController::LoadLevelWithName(std::string levelName) {
    // An unknown name never loads, and its loading panel would cover the screen for good.
    if (!engine().screens().hasScreen(levelName)) {
        Log::line("No screen named \"" + levelName + "\"");
        co_return;
    }
    if (loadingScreen != nullptr) {
        loadingScreen->setActive(true);
    }
    engine().loadScreen(levelName);
    loading = true;
    // OnSceneLoded clears the flag and sets the pictures in one call, so when this loop resumes
    // the panel comes off a screen that is already dressed.
    while (loading) {
        co_await nextFrame();
    }
    if (loadingScreen != nullptr) {
        loadingScreen->setActive(false);
    }
}

void SceneController::OnSceneLoded(const std::string& /*scene*/) {
    loading = false;
    ChangeBackground();
    ChangeTable();
}

void SceneController::ChangeBackground() {
    try {
        for (GameObject* object : engine().findAllWithTag(BackTag)) {
            // The id is checked for each tagged object: with 5 backgrounds, 0 to 4 are valid, and
            // 5 throws at the first object, leaving the pictures as they were. A screen without
            // tagged objects never looks at the id.
            setPicture(*object, backgroundFor(BackgroundSprite, UserPrefs::Background()));
        }
    } catch (const std::exception& e) {
        Log::line(std::string("Exception :") + e.what());
    }
}

void SceneController::ChangeTable() {
    if (engine().screens().currentName() != GAME) {
        return;
    }
    try {
        const CardSpriteHolder* pictures = shell_->pictures.get();
        if (pictures == nullptr) {
            // Thrown so that the catch below logs it like any other picture failure.
            throw std::logic_error("no card pictures on this screen");
        }
        for (GameObject* object : engine().findAllWithTag(TableTag)) {
            setPicture(*object, pictures->getTableSprite());
        }
    } catch (const std::exception& e) {
        Log::line(std::string("Exception :") + e.what());
    }
}

void SceneController::Navigate(Engine& engine, const std::string& name) {
    engine.screens().navigate(name);
}

}  // namespace th
