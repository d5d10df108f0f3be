// Which suit and rank pairs are cards of the game.
#include "cards/CardValue.h"

namespace th {

bool isRealCard(CardValue card) {
    if (card.suit < 1 || card.suit > 4) {
        return false;
    }
    if (card.rank >= 8 && card.rank <= 14) {
        return true;
    }
    if (card.suit < 3) {
        return false;  // Clubs and Diamonds have no seven
    }
    return card.rank == 7 || card.rank == sevenRank(card.suit, true);
}

int sevenRank(int suit, bool sevensAreHigh) {
    // High sevens sit above the Ace: 16 for Hearts, 15 for Spades.
    return 7 + (12 - suit) * (sevensAreHigh ? 1 : 0);
}

}  // namespace th
