// Returning the shell's class-wide state to what an app starts with.
#include "shell/ShellState.h"

#include "shell/AppDataFeed.h"
#include "shell/CardModel.h"
#include "shell/InternetChecker.h"
#include "shell/MoveObject.h"
#include "shell/SoundManager.h"

namespace th {

void resetShellState() {
    AppDataFeed::resetClassState();
    CardModel::resetClassState();
    InternetChecker::resetClassState();
    MoveObject::resetClassState();
    SoundManager::resetClassState();
}

}  // namespace th
