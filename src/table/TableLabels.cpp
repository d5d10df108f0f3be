// Formatting of the table's labels.
#include "table/TableLabels.h"

namespace th {

// Joins numbers into label texts; the round counter shows the round being played, so 1 finished of
// 3 reads "Round 2/3".
std::string TableLabels::scoreLabel(int tricksTaken, int tricksRequired) {
    return std::to_string(tricksTaken) + "/" + std::to_string(tricksRequired);
}

std::string TableLabels::roundLabel(int finishedRounds, int rounds) {
    return "Round " + std::to_string(finishedRounds + 1) + "/" + std::to_string(rounds);
}

}  // namespace th
