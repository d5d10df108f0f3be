// The texts of the table's count labels and round counter.
#pragma once

#include <string>

namespace th {

class TableLabels {
  public:
    // A seat's count during the round, for example "3/5"; a negative carry keeps its sign.
    [[nodiscard]] static std::string scoreLabel(int tricksTaken, int tricksRequired);
    // The round counter, for example "Round 1/3".
    [[nodiscard]] static std::string roundLabel(int finishedRounds, int rounds);
};

}  // namespace th
