// Showing a card object's face or back.
#include "shell/Card.h"

#include <stdexcept>

#include "platform/Image.h"
#include "shell/CardModel.h"

namespace th {

// Picks the face or back by isFaceUp and puts it on the object's own Image; without an Image,
// viewCard does nothing, so a missing card model does not throw there.
PictureRef Card::getCardSprite(CardModel* pictures) const {
    if (pictures == nullptr) {
        throw std::logic_error("no card model on this screen");
    }
    return isFaceUp ? pictures->getCardFace(cardValue.suit, cardValue.rank)
                    : pictures->getCardBack();
}

void Card::viewCard(CardModel* pictures) {
    if (auto* image = getComponent<Image>()) {
        image->setPicture(getCardSprite(pictures));
        image->setEnabled(true);
    }
}

}  // namespace th
