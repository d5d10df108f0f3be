// Presses the score card's next-round button once, a few seconds after the card shows, the
// round's advert closed first.
#include "app/ScoreCardAutoNext.h"

#include "app/AutoplaySession.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "shell/HouseAdViews.h"

namespace th {

void ScoreCardAutoNext::start() {
    if (shown) {
        shown();
    }
    invoke("next round", kPauseSeconds, [this] { pressNextRound(); });
}

void ScoreCardAutoNext::pressNextRound() {
    if (!pressedNextRound()) {
        invoke("next round", kRetrySeconds, [this] { pressNextRound(); });
    }
}

bool ScoreCardAutoNext::pressedNextRound() const {
    if (!HouseAdViews::closeRoundAdvert(engine())) {
        return false;
    }
    GameObject* object = engine().find(AutoplaySession::kNextRoundButton);
    Button* next = object == nullptr ? nullptr : object->getComponent<Button>();
    if (next == nullptr || !next->isActiveAndEnabled() || !next->interactable()) {
        return false;
    }
    next->press();
    return true;
}

}  // namespace th
