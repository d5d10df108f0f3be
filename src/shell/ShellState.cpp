// Returning the shell's class-wide state to what an app starts with.
#include "shell/ShellState.h"

#include "shell/AdManager.h"
#include "shell/AppDataFeed.h"
#include "shell/CardModel.h"
#include "shell/InternetChecker.h"
#include "shell/MediaSelector.h"
#include "shell/MoveObject.h"
#include "shell/SoundManager.h"
#include "shell/UserDP.h"

namespace th {

void resetShellState() {
    AdManager::resetClassState();
    AppDataFeed::resetClassState();
    CardModel::resetClassState();
    InternetChecker::resetClassState();
    MoveObject::resetClassState();
    SoundManager::resetClassState();
    UserDP::resetClassState();
    MediaSelector::resetClassState();
}

}  // namespace th
