// Showing a card object's face or back.
#include "shell/Card.h"

#include <stdexcept>

#include "platform/Image.h"
#include "shell/CardModel.h"

namespace th {

// Picks a card's picture through the live CardModel and puts it on the object's Image; an object
// without an Image skips the lookup, so viewCard cannot throw there.
PictureRef Card::getCardSprite() const {
    CardModel* model = CardModel::instance;
    if (model == nullptr) {
        throw std::logic_error("no card model on this screen");
    }
    return isFaceUp ? model->getCardFace(cardValue.suit, cardValue.rank) : model->getCardBack();
}

void Card::viewCard() {
    if (auto* image = getComponent<Image>()) {
        image->setPicture(getCardSprite());
        image->setEnabled(true);
    }
}

}  // namespace th
