// The table's shared helpers: the dealer with a deck, and loose cards shown and moved.
#include "table/TableContext.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "shell/Card.h"
#include "shell/CardModel.h"
#include "shell/MoveObject.h"
#include "table/Dealer.h"

namespace th {

// Gives the table's components common ways to reach the dealer and handle loose cards, tolerating
// slots that are still empty: a missing dealer yields null, missing card pictures or a missing
// mover a simpler result.
Dealer* TableContext::dealerWithDeck() const {
    if (!dealer || !dealer->deck) {
        Log::line("Exception : no dealer with a deck at the table");
        return nullptr;
    }
    return dealer.get();
}

void TableContext::showBack(GameObject& card) const {
    if (auto* image = card.getComponent<Image>()) {
        if (cards) {
            image->setPicture(cards->getCardBack());
        }
        // Runs even without card pictures, so the card becomes visible with whatever picture it
        // has.
        image->setEnabled(true);
    }
    if (auto* shown = card.getComponent<Card>()) {
        shown->isFaceUp = false;
    }
}

Sequence TableContext::slideCard(GameObject& card, Vec3 from, Vec3 to, float seconds) const {
    MoveObject* moving = mover.get();
    if (moving == nullptr) {
        card.setWorldPosition(to);
        co_return;
    }
    // Awaited, so a caller awaiting slideCard() resumes only after the move ends.
    co_await moving->Translation(card, from, to, seconds, MoveType::Time);
}

}  // namespace th
