// Proving the claim at each of the player's turns, and playing a claimed round out.
#include "players/TableClaim.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "players/ExpertTable.h"
#include "players/HandSlots.h"
#include "players/PlayersContext.h"
#include "players/User.h"
#include "shell/GameSpeed.h"
#include "table/GameData.h"

namespace th {

void TableClaim::awake() {
    show(false);
}

void TableClaim::update() {
    if (claimed_) {
        playOut();
        return;
    }
    if (user == nullptr || !HandSlots::playersCardTurn(*user)) {
        if (provenAtHand_ != 0) {
            provenAtHand_ = 0;
            proven_.reset();
            show(false);
        }
        return;
    }
    if (provenAtHand_ != user->myHand.size()) {
        proveAtTurn();
    }
}

void TableClaim::proveAtTurn() {
    provenAtHand_ = user->myHand.size();
    proven_.reset();
    const PlayersContext& table = user->table();
    if (table.expert && table.table) {
        const SeatView view = table.expert->viewOf(*table.table, kPlayerSeat, user->myHand, false);
        proven_ = proof_.rest(view);
    }
    show(proven_.has_value());
}

void TableClaim::OnClickClaim() {
    if (!proven_ || claimed_ || user == nullptr || !HandSlots::playersCardTurn(*user)) {
        return;
    }
    claimed_ = true;
    show(false);
    playOut();
}

void TableClaim::playOut() {
    GameClock& clock = engine().time();
    if (TableState::isTerminal()) {
        // The score card comes at the table's own pace.
        if (!paceRestored_) {
            paceRestored_ = true;
            if (clock.timeScale() > 0.0) {
                clock.setTimeScale(GameSpeed::tableRate(services().settings()));
            }
        }
        return;
    }
    // A panel that stops the clock keeps it stopped; it starts again at the claim's pace.
    if (clock.timeScale() > 0.0 && clock.timeScale() != kPlayOutRate) {
        clock.setTimeScale(kPlayOutRate);
    }
    if (user == nullptr || !HandSlots::playersCardTurn(*user)) {
        return;
    }
    // Every line ends the same, so the lowest legal card serves.
    for (CardValue card : HandSlots::legalNow(*user)) {
        if (Button* slot = HandSlots::pressable(*user, card)) {
            slot->press();
            return;
        }
    }
}

void TableClaim::show(bool shown) const {
    if (button != nullptr && button->activeSelf() != shown) {
        button->setActive(shown);
    }
}

void TableClaim::remapReferences(const ObjectMap& map) {
    map.remapInPlace(button);
    user = map.remap(user);
}

}  // namespace th
