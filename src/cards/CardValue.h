// A card as the rules see it: a suit number and a rank number; suit 0 with rank 0 is no card.
#pragma once

namespace th {

struct CardValue {
    int suit = 0;  // 1 Clubs, 2 Diamonds, 3 Hearts, 4 Spades; 0 for no card
    int rank = 0;  // 7..16 (sevens low 7, high 15 Spades / 16 Hearts); 0 for no card

    constexpr CardValue() = default;
    constexpr CardValue(int s, int r) : suit(s), rank(r) {}

    // The no-card value that lookups return when they find nothing.
    [[nodiscard]] constexpr bool isNone() const { return suit == 0 && rank == 0; }

    friend constexpr bool operator==(const CardValue&, const CardValue&) = default;
};

// True for a card that can exist in some deck: eight to Ace of any suit, or a seven of Hearts
// or Spades under either sevens rule.
[[nodiscard]] bool isRealCard(CardValue card);

// The rank a seven carries in suit 3 or 4 under the given sevens rule.
[[nodiscard]] int sevenRank(int suit, bool sevensAreHigh);

}  // namespace th
