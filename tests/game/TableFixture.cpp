// The headless table every scenario starts from.
#include "TableFixture.h"

#include <algorithm>

#include "app/AppState.h"
#include "common/OpenTable.h"
#include "displays/ScoreHistory.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "players/User.h"
#include "screens/GameScreen.h"
#include "shell/Toast.h"
#include "table/GameData.h"

namespace th {

// Builds the whole app without a window and gives the tests short ways to drive and question it.
// SetUp resets the app state from the store, gives a new engine the fixture's own store, random
// sources, sound recorder and clock, and then registers the screens. No screen is open after that:
// a scenario first sets earlier scores or targets, then calls openTable and moves on with runUntil
// or the driver. The lookups ending in Now ask the engine on each call, so they follow the table
// that is open at that moment.
void TableFixture::SetUp() {
    AppState::reset(store);
    engine = std::make_unique<Engine>();
    Services& services = engine->services();
    services.setSettings(store);
    services.setRandom(random);
    services.setCosmeticRandom(cosmetic);
    services.setSound(sound);
    services.setClock(clock);
    AppState::registerScreens(*engine, shell);
    driver = std::make_unique<HeadlessDriver>(*engine);
}

void TableFixture::TearDown() {
    // The driver works on the engine, so it has to go first.
    driver.reset();
    engine.reset();
    // A test that silenced the log must not silence the ones after it.
    Log::setEnabled(true);
}

void TableFixture::openTable() {
    ASSERT_TRUE(engine->openFirstScreen(GameScreen::kName));
}

void TableFixture::recordRound(const std::array<int, 3>& targets,
                               const std::array<int, 3>& scores) {
    for (int seat = 1; seat <= 3; ++seat) {
        ScoreHistory::addScore(scores[static_cast<std::size_t>(seat - 1)], seat);
    }
    ScoreHistory::addTrick(targets);
}

void TableFixture::nextTargets(const std::array<int, 3>& targets) {
    // The table rotates right: seat 1 takes seat 3's target, seat 2 seat 1's, seat 3 seat 2's.
    GameData::firstRound = false;
    // For targets {2, 3, 5} this stores {3, 5, 2}. After the rotation seat 1 has seat 3's 2, seat
    // 2 has seat 1's 3 and seat 3 has seat 2's 5.
    GameData::tricksRequired = {targets[1], targets[2], targets[0]};
}

std::string TableFixture::label(const std::string& name) const {
    // A missing label gives a text that names it, so a failed comparison says which one was
    // absent.
    return driver->labelText(name).value_or("<no label " + name + ">");
}

bool TableFixture::runUntil(const std::function<bool()>& done, double limitSeconds,
                            const std::string& what) {
    const bool reached = driver->runUntil(done, limitSeconds);
    EXPECT_TRUE(reached) << "timed out waiting for " << what;
    return reached;
}

bool TableFixture::playersTurn() const {
    // The table is checked before its field is read, so this may be asked at any time, even with
    // no table open.
    return tableNow() != nullptr && tableNow()->playerToMove == 3 && userNow() != nullptr;
}

GameData& TableFixture::table() const {
    return *tableNow();
}

User& TableFixture::user() const {
    return *userNow();
}

GameData* TableFixture::tableNow() const {
    return tableOn(*engine);
}

User* TableFixture::userNow() const {
    return userOn(*engine);
}

Dealer* TableFixture::dealerNow() const {
    return dealerOn(*engine);
}

CardSwap* TableFixture::swapNow() const {
    return swapOn(*engine);
}

ExpertTable* TableFixture::expertNow() const {
    return expertOn(*engine);
}

CardModel* TableFixture::cardsNow() const {
    return cardsOn(*engine);
}

Bot* TableFixture::bot(int seat) const {
    return botOn(*engine, seat);
}

std::vector<std::string> TableFixture::toasts() const {
    std::vector<std::string> texts;
    engine->scene().forEach(
        [&texts](GameObject& o) {
            if (o.name() == Toast::kTemplateName && o.parent() == nullptr) {
                texts.push_back(o.child(0).getComponentInChildren<Label>()->text());
            }
        },
        true);
    return texts;
}

int TableFixture::soundsPlayed(int cue) const {
    const auto& played = sound.played();
    return static_cast<int>(std::count(played.begin(), played.end(), cue));
}

}  // namespace th
