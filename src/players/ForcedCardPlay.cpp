// Watching for a turn with one legal card, and pressing it once the pause is over.
#include "players/ForcedCardPlay.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Services.h"
#include "players/HandSlots.h"
#include "players/User.h"
#include "shell/ForcedCards.h"

namespace th {

std::size_t ForcedCardPlay::cardsInHand() const {
    return user == nullptr ? 0 : user->myHand.size();
}

Button* ForcedCardPlay::forcedSlot() const {
    if (user == nullptr || !HandSlots::playersCardTurn(*user)) {
        return nullptr;
    }
    const std::vector<CardValue> legal = HandSlots::legalNow(*user);
    return legal.size() == 1 ? HandSlots::pressable(*user, legal.front()) : nullptr;
}

void ForcedCardPlay::update() {
    // Looked at once a turn: the hand and the store are read when the turn begins.
    if (user == nullptr || !HandSlots::playersCardTurn(*user)) {
        lookedAt_ = 0;
        return;
    }
    if (waiting_ || lookedAt_ == cardsInHand()) {
        return;
    }
    const bool oneCard = HandSlots::legalNow(*user).size() == 1;
    if (oneCard && forcedSlot() == nullptr) {
        return;  // its slot takes no tap yet: look again next frame
    }
    lookedAt_ = cardsInHand();
    if (oneCard && ForcedCards::on(services().settings())) {
        waiting_ = true;
        startSequence(playAfterPause(cardsInHand()));
    }
}

Sequence ForcedCardPlay::playAfterPause(std::size_t turn) {
    co_await wait(kPauseSeconds);
    // The player may have tapped it meanwhile, or a claim ended the round.
    if (Button* slot = forcedSlot(); slot != nullptr && cardsInHand() == turn) {
        slot->press();
    }
    waiting_ = false;
}

void ForcedCardPlay::remapReferences(const ObjectMap& map) {
    user = map.remap(user);
}

}  // namespace th
