// Appending to, reading and clearing the score history.
#include "displays/ScoreHistory.h"

namespace th {

// Keeps a balance list and a target list for each seat, where one index stands for one round
// across all six. scoresOf picks the balance list for both writing and reading; its null answer
// makes addScore do nothing and scoreOf return 0. Callers must add three scores and one set of
// targets per round, or the indices drift apart.
std::vector<int>* ScoreHistory::scoresOf(int playerID) {
    switch (playerID) {
        case 1:
            return &playerOneScores;
        case 2:
            return &playerTwoScores;
        case 3:
            return &playerThreeScores;
        default:
            return nullptr;
    }
}

void ScoreHistory::addScore(int score, int playerID) {
    if (auto* list = scoresOf(playerID)) {
        list->push_back(score);
    }
}

void ScoreHistory::addTrick(const std::array<int, 3>& tricks) {
    trickOne.push_back(tricks[0]);
    trickTwo.push_back(tricks[1]);
    trickThree.push_back(tricks[2]);
}

void ScoreHistory::ResetScores() {
    for (auto* list : {&playerOneScores, &playerTwoScores, &playerThreeScores, &trickOne, &trickTwo,
                       &trickThree}) {
        list->clear();
    }
}

int ScoreHistory::finishedRounds() {
    // Counts seat 1's balances, so a round counts once that seat's score is in.
    return static_cast<int>(playerOneScores.size());
}

int ScoreHistory::scoreOf(int playerID, int index) {
    const auto* list = scoresOf(playerID);
    if (list == nullptr || index < 0 || index >= static_cast<int>(list->size())) {
        return 0;
    }
    return (*list)[static_cast<std::size_t>(index)];
}

void ScoreHistory::resetClassState() {
    ResetScores();
}

}  // namespace th
