// The names a card's rank goes by in the game's texts.
#pragma once

#include <string>

namespace th {

// "J", "Q", "K", "A" or the number, as in a card's corner; the sevens raised above the Ace
// (ranks 15 and 16 when sevens are high) are still "7".
[[nodiscard]] std::string rankIndex(int rank);
// "Jack", "Queen", "King", "Ace" or the number, for a sentence.
[[nodiscard]] std::string rankWord(int rank);

}  // namespace th
