// Which card each of the 30 face pictures shows, in the order the table looks them up.
#pragma once

namespace th {

// 0–6 Clubs 8..Ace, 7–13 Diamonds 8..Ace, 14 seven of Hearts, 15–21 Hearts 8..Ace,
// 22 seven of Spades, 23–29 Spades 8..Ace. Suits 1 Clubs, 2 Diamonds, 3 Hearts, 4 Spades;
// ranks 7..14 with 11 Jack, 12 Queen, 13 King, 14 Ace.
class FaceLayout {
  public:
    static constexpr int count = 30;

    [[nodiscard]] static constexpr int suit(int index) {
        return index < 7 ? 1 : index < 14 ? 2 : index < 22 ? 3 : 4;
    }
    [[nodiscard]] static constexpr int rank(int index) {
        if (index == 14 || index == 22) {
            return 7;
        }
        const int first = index < 7 ? 0 : index < 14 ? 7 : index < 22 ? 15 : 23;
        return 8 + index - first;
    }
    // The inverse; the high sevens (16 Hearts, 15 Spades) map to their seven. -1 for no card.
    [[nodiscard]] static constexpr int index(int suit, int rank) {
        if (rank == 16 || (suit == 3 && rank == 7)) {
            return 14;
        }
        if (rank == 15 || (suit == 4 && rank == 7)) {
            return 22;
        }
        if (rank < 8 || rank > 14 || suit < 1 || suit > 4) {
            return -1;
        }
        constexpr int first[] = {0, 7, 15, 23};
        return first[suit - 1] + rank - 8;
    }
};

}  // namespace th
