// Freezing the table behind the quit question, and leaving for the menu on Yes.
#include "shell/WindowManager.h"

#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/OpacityGroup.h"
#include "platform/Services.h"
#include "shell/GameSpeed.h"
#include "shell/HouseAdViews.h"
#include "shell/SceneController.h"
#include "shell/TableRules.h"

namespace th {

void WindowManager::update() {
    const InputState& input = engine().input();
    if (input.closeRequestedThisFrame() && !questionShown()) {
        // Asked like the back key; a second close while the question is up closes the window.
        engine().claimClose();
        DoQuit();
        return;
    }
    // The advert is looked for only when the back key could act: the search walks the scene.
    const bool backActs =
        backAnswersNo_ || input.backPressedThisFrame() || input.backReleasedThisFrame();
    if (backActs && HouseAdViews::fullScreenShown(engine())) {
        // The back key closes the advert over the table; it asks nothing here.
        backAnswersNo_ = false;
        return;
    }
    if (input.backPressedThisFrame() && !questionShown() && rules != nullptr && rules->isOpen()) {
        rules->close();
        return;
    }
    if (input.backPressedThisFrame()) {
        backAnswersNo_ = questionShown();
        DoQuit();
    }
    if (input.backReleasedThisFrame() && backAnswersNo_) {
        backAnswersNo_ = false;
        DoConfirmQuitNo();
    }
}

bool WindowManager::questionShown() const {
    return QuitCanvas != nullptr && QuitCanvas->interactable();
}

void WindowManager::DoQuit() {
    engine().time().setTimeScale(0.0);
    if (stakeText != nullptr) {
        stakeText->setText(replaying && replaying() ? kReplayLeft : kStakeLost);
    }
    showQuestion(true);
}

void WindowManager::DoConfirmQuitNo() {
    backAnswersNo_ = false;
    // Back to the pace the player chose, not to the game's own; the rules, if up, keep the
    // table waiting.
    const bool rulesOpen = rules != nullptr && rules->isOpen();
    engine().time().setTimeScale(rulesOpen ? 0.0 : GameSpeed::tableRate(services().settings()));
    showQuestion(false);
}

void WindowManager::DoConfirmQuitYes() {
    engine().time().setTimeScale(1.0);
    if (leaveRound) {
        leaveRound();
    }
    SceneController::Navigate(engine(), SceneController::MAINMENU);
}

void WindowManager::remapReferences(const ObjectMap& map) {
    map.remapInPlace(QuitCanvas);
    map.remapInPlace(stakeText);
    rules = map.remap(rules);
}

void WindowManager::showQuestion(bool shown) {
    if (QuitCanvas == nullptr) {
        return;
    }
    QuitCanvas->setAlpha(shown ? 1.0F : 0.0F);
    // Alpha alone would leave invisible buttons that still catch taps.
    QuitCanvas->setInteractable(shown);
    QuitCanvas->setBlocksRaycasts(shown);
}

}  // namespace th
