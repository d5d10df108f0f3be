// Resets the class-wide state of every module and registers the app's screens.
#include "app/AppState.h"

#include "app/ScoreCardAutoNext.h"
#include "displays/ScoreHistory.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "players/AutoPlayer.h"
#include "players/ExpertTable.h"
#include "players/RandomPlayerManager.h"
#include "profile/UserProfileManager.h"
#include "rewards/AchievementCatalog.h"
#include "rewards/DailyQuest.h"
#include "screens/GameScreen.h"
#include "screens/MenuScreen.h"
#include "screens/ScorecardScreen.h"
#include "screens/game/TableTips.h"
#include "shell/MessageTemplate.h"
#include "shell/ShellState.h"
#include "shell/StoreFailureNotice.h"
#include "table/DealReplay.h"
#include "table/RoundHistory.h"
#include "table/RoundSave.h"
#include "table/TableState.h"

namespace th {

// Puts the static state of the modules back to its start, then fits the app's services and screens
// into an engine. reset clears table, players, shell and profile before it binds the store, and
// writes the missing achievement records last, into that same store. registerScreens sets up the
// template and the services first and the screen builders after them.
void AppState::reset(SettingsStore& store) {
    // The listeners of an earlier app on this store point into its engine, which may be gone.
    store.setFailureListener(nullptr);
    store.setNoticeListener(nullptr);
    TableState::resetClassState();
    RoundHistory::resetClassState();
    DealReplay::resetClassState();
    RoundSave::resetClassState();
    ScoreHistory::resetClassState();
    RandomPlayerManager::resetClassState();
    AutoPlayer::resetClassState();
    TableTips::resetClassState();
    ExpertTable::pace = {};
    ScoreCardAutoNext::enabled = false;
    resetShellState();
    DailyQuest::resetClassState();
    UserProfileManager::resetClassState();
    // Binding follows the profile's own reset, so nothing that reset clears can undo it.
    UserProfileManager::bindStore(store);
    AchievementCatalog::writeMissingRecords(store);
}

void AppState::registerScreens(Engine& engine, ShellContext& shell) {
    addMessageTemplate(engine.resources());
    DailyQuest::bindServices(engine.services());
    if (engine.services().hasSettings()) {
        StoreFailureNotice::attach(engine);
    }
    MenuScreen::registerWith(engine, shell);
    GameScreen::registerScreen(engine, shell);
    engine.screens().registerScreen("Scorecard", [&shell](Engine& e) {
        buildScorecardScreen(e, shell);
        // The flag is read whenever a score card is built, not at registration, so a change made
        // after registerScreens still counts from the next card on.
        if (ScoreCardAutoNext::enabled) {
            e.createObject("Autoplay Next Round").addComponent<ScoreCardAutoNext>();
        }
    });
}

}  // namespace th
