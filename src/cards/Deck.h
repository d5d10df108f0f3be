// The round's 30-card deck: built for the sevens rule, shuffled once, dealt from the front.
#pragma once

#include <vector>

#include "cards/CardValue.h"
#include "platform/Random.h"

namespace th {

class Deck {
  public:
    static constexpr int kCardCount = 30;

    // Builds the full deck and shuffles it.
    Deck(bool sevensAreHigh, Random& random);

    void createDeck(bool sevensAreHigh);
    void shuffleDeck();
    // The next card, taken off the deck; no card when the deck is empty.
    CardValue dealCardValue();
    // A look at the card at index without taking it; no card outside the deck.
    [[nodiscard]] CardValue showCardValue(int index) const;
    [[nodiscard]] int getDeckCount() const;
    [[nodiscard]] bool hasCardValues() const;

    // The 30 cards in build order: Clubs, Diamonds, Hearts, Spades, each suit ascending.
    [[nodiscard]] static std::vector<CardValue> buildOrder(bool sevensAreHigh);

    // The undealt cards; entry 0 is dealt next.
    std::vector<CardValue> cardValuesList;

  private:
    Random& random_;
};

}  // namespace th
