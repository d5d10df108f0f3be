// Presses the score card's next-round button once, a few seconds after the card shows.
#include "app/ScoreCardAutoNext.h"

#include "app/AutoplaySession.h"
#include "platform/Button.h"
#include "platform/Engine.h"

namespace th {

void ScoreCardAutoNext::start() {
    if (shown) {
        shown();
    }
    invoke("next round", kPauseSeconds, [this] { pressNextRound(); });
}

void ScoreCardAutoNext::pressNextRound() const {
    GameObject* object = engine().find(AutoplaySession::kNextRoundButton);
    Button* next = object == nullptr ? nullptr : object->getComponent<Button>();
    if (next != nullptr && next->isActiveAndEnabled() && next->interactable()) {
        next->press();
    }
}

}  // namespace th
