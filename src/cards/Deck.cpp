// Building, shuffling and dealing the deck.
#include "cards/Deck.h"

#include <utility>

namespace th {

// Builds a round's cards in a fixed order, mixes them and hands them out from the front of
// cardValuesList. createDeck replaces whatever cards are left, so calling it again gives a full,
// shuffled deck. The Random is held by reference and used for each shuffle, so it must outlive the
// deck.
Deck::Deck(bool sevensAreHigh, Random& random) : random_(random) {
    createDeck(sevensAreHigh);
}

std::vector<CardValue> Deck::buildOrder(bool sevensAreHigh) {
    std::vector<CardValue> cards;
    cards.reserve(kCardCount);
    for (int suit = 1; suit <= 4; ++suit) {
        // Suits 1 and 2 hold ranks 8 to 14, seven cards each; suits 3 and 4 add a seven, so 7 + 7
        // + 8 + 8 gives the 30 of kCardCount.
        if (suit >= 3) {
            cards.emplace_back(suit, sevenRank(suit, sevensAreHigh));
        }
        for (int rank = 8; rank <= 14; ++rank) {
            cards.emplace_back(suit, rank);
        }
    }
    return cards;
}

void Deck::createDeck(bool sevensAreHigh) {
    cardValuesList = buildOrder(sevensAreHigh);
    shuffleDeck();
}

void Deck::shuffleDeck() {
    // j stays strictly below i, so every card leaves its place: one cycle over the deck.
    const int n = getDeckCount();
    for (int i = n - 1; i >= 1; --i) {
        const int j = random_.range(0, i);
        std::swap(cardValuesList[static_cast<std::size_t>(i)],
                  cardValuesList[static_cast<std::size_t>(j)]);
    }
}

CardValue Deck::dealCardValue() {
    if (cardValuesList.empty()) {
        return {};
    }
    const CardValue card = cardValuesList.front();
    // The other cards move down one place, so index 1 before a deal is index 0 after it.
    cardValuesList.erase(cardValuesList.begin());
    return card;
}

CardValue Deck::showCardValue(int index) const {
    if (index < 0 || index >= getDeckCount()) {
        return {};
    }
    return cardValuesList[static_cast<std::size_t>(index)];
}

int Deck::getDeckCount() const {
    return static_cast<int>(cardValuesList.size());
}

bool Deck::hasCardValues() const {
    return !cardValuesList.empty();
}

}  // namespace th
