// One card object on the table: the card it stands for and whether its face shows.
#pragma once

#include "cards/CardValue.h"
#include "platform/Component.h"
#include "platform/Picture.h"

namespace th {

// Lives on a card object next to its Image; pictures come from the screen's CardModel.
class Card final : public Cloneable<Card> {
  public:
    CardValue cardValue;
    bool isFaceUp = false;

    // The face of cardValue or the common back, by isFaceUp. Throws std::logic_error when the
    // screen has no CardModel and std::out_of_range for a card with no face picture.
    [[nodiscard]] PictureRef getCardSprite() const;
    // Shows getCardSprite on the object's own Image and switches that Image on.
    void viewCard();
};

}  // namespace th
