// The record of finished rounds at the current table: each seat's balance and target per round.
#pragma once

#include <array>
#include <vector>

namespace th {

// Class-wide so it outlives the table and score card screens for the whole run.
class ScoreHistory {
  public:
    inline static std::vector<int> playerOneScores;
    inline static std::vector<int> playerTwoScores;
    inline static std::vector<int> playerThreeScores;
    inline static std::vector<int> trickOne;
    inline static std::vector<int> trickTwo;
    inline static std::vector<int> trickThree;

    // Appends a round's balance for seat playerID (1..3); any other seat changes nothing.
    static void addScore(int score, int playerID);
    // Appends a round's targets, index seat - 1.
    static void addTrick(const std::array<int, 3>& tricks);
    static void ResetScores();

    // Rounds finished in the current game.
    [[nodiscard]] static int finishedRounds();
    // A seat's balance in round index (0-based); 0 when there is no such entry.
    [[nodiscard]] static int scoreOf(int playerID, int index);

    // Back to the empty history an app starts with.
    static void resetClassState();

  private:
    static std::vector<int>* scoresOf(int playerID);
};

}  // namespace th
