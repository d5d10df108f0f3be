// Returning the shell's class-wide state to what an app starts with.
#include "shell/ShellState.h"

#include "shell/AdManager.h"
#include "shell/AppDataFeed.h"
#include "shell/CardSpriteHolder.h"
#include "shell/InternetChecker.h"
#include "shell/MediaSelector.h"
#include "shell/SceneController.h"
#include "shell/SoundManager.h"
#include "shell/UserDP.h"

namespace th {

void resetShellState() {
    AdManager::resetClassState();
    AppDataFeed::resetClassState();
    InternetChecker::resetClassState();
    CardSpriteHolder::resetClassState();
    SceneController::resetClassState();
    SoundManager::resetClassState();
    UserDP::resetClassState();
    MediaSelector::resetClassState();
}

}  // namespace th
