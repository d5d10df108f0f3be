// Returning the shell's class-wide state to what an app starts with.
#include "shell/ShellState.h"

#include "shell/AppDataFeed.h"
#include "shell/InternetChecker.h"
#include "shell/SoundManager.h"

namespace th {

void resetShellState() {
    AppDataFeed::resetClassState();
    InternetChecker::resetClassState();
    SoundManager::resetClassState();
}

}  // namespace th
