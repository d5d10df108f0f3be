// The daily quests' draw: three distinct pool positions, and the stored list that keeps them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace th {

class Random;

class QuestDraw {
  public:
    static constexpr int kPoolDrawn = 10;  // only positions 0 to 9 are ever drawn
    static constexpr int kPerDay = 3;

    // Three positions among 0 to 9 without repetition, in the order drawn.
    [[nodiscard]] static std::vector<int> draw(Random& random);
    // "4,0,7," : each position followed by a comma, no spaces.
    [[nodiscard]] static std::string listText(const std::vector<int>& positions);
    // The positions of a stored list, in order. Pieces that are not a position of a pool of
    // `poolSize` (a hand-edited or damaged list) are skipped; an empty list gives none.
    [[nodiscard]] static std::vector<int> parseList(std::string_view text, int poolSize);
};

}  // namespace th
