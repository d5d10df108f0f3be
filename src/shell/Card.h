// One card object on the table: the card it stands for and whether its face shows.
#pragma once

#include "cards/CardValue.h"
#include "platform/Component.h"
#include "platform/Picture.h"

namespace th {

class CardModel;

// Lives on a card object next to its Image; pictures come from the screen's CardModel, which
// whoever shows the card passes.
class Card final : public Cloneable<Card> {
  public:
    CardValue cardValue;
    bool isFaceUp = false;

    // The face of cardValue or the common back, by isFaceUp. Throws std::logic_error when there
    // is no CardModel and std::out_of_range for a card with no face picture.
    [[nodiscard]] PictureRef getCardSprite(CardModel* pictures) const;
    // Shows getCardSprite on the object's own Image and switches that Image on.
    void viewCard(CardModel* pictures);
};

}  // namespace th
