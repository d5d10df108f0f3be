// Menu buttons and the back key on the menu.
#include "shell/MenuBehavior.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Button.h"
#include "platform/DataFolder.h"
#include "platform/DeviceServices.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "profile/CustomeTableManager.h"
#include "profile/StorageHandler.h"
#include "profile/UserProfileManager.h"
#include "shell/SceneController.h"
#include "shell/Toast.h"

namespace th {
namespace {
// Turns menu buttons and the back key into scene changes, panel closing and leaving the game. Each
// frame update offers a released back key to a name being edited, then to the topmost open panel,
// and counts it towards leaving if neither takes it. A count of two and the exit button both lead
// to DoExit, which either shows the question or quits at once. The count, exitCount, is shared by
// update, the delayed reset and the No answer.
constexpr const char* kDisableDoubleClick = "disableDoubleClick";

void showToast(Engine& engine, const std::string& text) {
    Toast::ShowToast(engine, text, Toast::POSITION::BOTTOM, Toast::LENGTH::MEDIUM);
}

}  // namespace

void MenuBehavior::awake() {
    if (exitQuestion != nullptr) {
        exitQuestion->setActive(false);
    }
}

void MenuBehavior::update() {
    // The order matters: backClosesSomething acts as it tests, so a press that ends an edit or
    // closes a panel never adds to the count.
    if (engine().input().backReleasedThisFrame() && !backClosesSomething()) {
        ++exitCount;
        showToast(engine(), "Press Agnain To Exit");
        // The reset is scheduled by the first press and not pushed back by later ones. With 0.3
        // seconds, presses at 0.0 and 0.2 make two, while one at 0.4 starts a new count.
        if (!isInvoking(kDisableDoubleClick)) {
            invoke(kDisableDoubleClick, kDoublePressSeconds, [this] { disableDoubleClick(); });
        }
    }
    // Once the question is up there is nothing more to try until the player answers.
    if (exitCount == 2 && !exitQuestionShown()) {
        // Drops the pending reset, which would otherwise zero the count just after the question
        // appears.
        cancelInvoke(kDisableDoubleClick);
        DoExit();
    }
}

bool MenuBehavior::backClosesSomething() {
    if (profile != nullptr && profile->editingName()) {
        profile->CancelNameEdit();
        return true;
    }
    if (const Panel* top = topmostPanel()) {
        top->close->press();
        return true;
    }
    return false;
}

const MenuBehavior::Panel* MenuBehavior::topmostPanel() const {
    const std::vector<GameObject*>& order = engine().scene().rootsInDrawOrder();
    const Panel* top = nullptr;
    std::size_t topAt = 0;
    for (const Panel& panel : panels) {
        if (panel.shownWhileOpen == nullptr || panel.close == nullptr ||
            !panel.shownWhileOpen->activeInHierarchy()) {
            continue;
        }
        // A root that is not in the draw order gets the list's size as its place, so it ranks
        // above the listed ones.
        const auto at = static_cast<std::size_t>(
            std::find(order.begin(), order.end(), &panel.shownWhileOpen->root()) - order.begin());
        // With equal places the later entry in panels wins, as for panels under one root: places
        // 2, 5 and 5 give the third panel.
        if (top == nullptr || at >= topAt) {
            top = &panel;
            topAt = at;
        }
    }
    return top;
}

void MenuBehavior::onClick(int choice) {
    switch (choice) {
        case kPlay:
            // Exactly 1000 coins is refused and 1001 plays; the private table below applies the
            // same limit.
            if (UserProfileManager::Coins() > kMinimumCoins) {
                SceneController::Navigate(engine(), SceneController::GAME);
            } else {
                refuse();
            }
            break;
        case kPrivatePlay:
            if (UserProfileManager::Coins() <= kMinimumCoins) {
                refuse();
            } else if (privateTable != nullptr) {
                privateTable->OnClickPlay();
            } else {
                Log::line("No private table on this screen");
            }
            break;
        case kExit:
            DoExit();
            break;
        default:
            SceneController::Navigate(engine(), SceneController::MAINMENU);
            break;
    }
}

void MenuBehavior::refuse() {
    showToast(engine(), "You Dont Have Enough Money");
    if (notice != nullptr) {
        notice->setActive(true);
    }
}

// Asks first when the network is reachable or a stored list exists; with neither, the game quits
// without a question.
void MenuBehavior::DoExit() {
    if (services().device().reachability() != Reachability::NotReachable) {
        showExitQuestion();
        return;
    }
    if (storedListPresent()) {
        showExitQuestion();
        return;
    }
    ConfirmExitYes();
}

void MenuBehavior::disableDoubleClick() {
    exitCount = 0;
}

bool MenuBehavior::hasMinCoin(Engine& engine, int coin) {
    // The player must hold more than coin: with 500 coins, a coin of 500 is refused and 499
    // passes.
    if (coin < UserProfileManager::Coins()) {
        return true;
    }
    showToast(engine, "You Dont have enough Chips !!!!");
    return false;
}

void MenuBehavior::ConfirmExitYes() {
    services().device().quit();
    engine().requestQuit();
}

void MenuBehavior::ConfirmExitNo() {
    exitCount = 0;
    if (exitQuestion != nullptr) {
        exitQuestion->setActive(false);
    }
}

void MenuBehavior::showExitQuestion() {
    if (exitQuestion != nullptr) {
        exitQuestion->setActive(true);
    }
}

bool MenuBehavior::exitQuestionShown() const {
    return exitQuestion != nullptr && exitQuestion->activeSelf();
}

bool MenuBehavior::storedListPresent() const {
    if (!services().hasDataFolder()) {
        return false;
    }
    const StorageUtilities::StorageHandler storage(services().dataFolder());
    // Whether the list loads is what counts; its contents are not looked at.
    return storage.LoadData(kStoredListName).has_value();
}

// Points a clone's references at its own objects, including those inside each panel. A new pointer
// field needs its line here too.
void MenuBehavior::remapReferences(const ObjectMap& map) {
    map.remapInPlace(profile);
    map.remapInPlace(privateTable);
    map.remapInPlace(notice);
    map.remapInPlace(exitQuestion);
    for (Panel& panel : panels) {
        map.remapInPlace(panel.shownWhileOpen);
        map.remapInPlace(panel.close);
    }
}

}  // namespace th
