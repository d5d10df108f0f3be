// What the round just played meant for the player, in one line on the score card.
#pragma once

#include <array>
#include <string>

namespace th {

class RoundResult {
  public:
    // The round's scores by seat (1, 2, 3 at 0, 1, 2), the stake it was played for, and whether
    // it was a deal played again, which moves no coins.
    [[nodiscard]] static std::string line(const std::array<int, 3>& scores, int stake, bool replay);
};

}  // namespace th
