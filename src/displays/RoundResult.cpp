// The round's outcome for the player as the table settled it: won, second, lost or all on target.
#include "displays/RoundResult.h"

#include "table/TableState.h"

namespace th {

std::string RoundResult::line(const std::array<int, 3>& scores, int stake, bool replay) {
    if (replay) {
        return "A deal played again: no coins at stake";
    }
    const std::string back = "your " + std::to_string(stake) + " back";
    const int winner = TableState::roundWinner(scores);
    if (winner == 3) {
        return "You won the round: " + std::to_string(3 * stake) + " coins";
    }
    if (winner == 0) {
        return "Everyone made their target: " + back;
    }
    if (scores[2] < 0) {
        return "You lost the round: your " + std::to_string(stake) + " stake is gone";
    }
    return "You came second: " + back;
}

}  // namespace th
