// Counting a round and a game into the player's statistics.
#include "table/RoundStatistics.h"

#include <numeric>
#include <vector>

#include "displays/GameSummary.h"
#include "displays/ScoreHistory.h"
#include "profile/PlayerStats.h"
#include "table/TableState.h"

namespace th {
namespace {

// Turns the score history into statistics, with seat 3 as the player. record loads the stored
// statistics, adds the latest round, adds the game too once enough rounds are finished, and saves
// the result. The history must already hold the round, since its last entries are what gets
// counted.
int total(const std::vector<int>& balances) {
    return std::accumulate(balances.begin(), balances.end(), 0);
}

}  // namespace

bool RoundStatistics::playerWonGame() {
    const std::array<int, 3> totals{total(ScoreHistory::playerThreeScores),
                                    total(ScoreHistory::playerOneScores),
                                    total(ScoreHistory::playerTwoScores)};
    // The player's total is put first, so only a leader list of exactly {0} is a win; a tie for
    // the best total is not.
    return GameSummary::leaders(totals) == std::vector<std::size_t>{0};
}

void RoundStatistics::record(SettingsStore& store, const std::array<int, 3>& scores) {
    // The back() calls below need at least one entry in each list.
    if (ScoreHistory::trickThree.empty() || ScoreHistory::playerThreeScores.empty()) {
        return;
    }
    PlayerStats stats = PlayerStats::load(store);
    stats.addRound(ScoreHistory::trickThree.back(), ScoreHistory::playerThreeScores.back(),
                   TableState::roundWinner(scores) == 3);
    if (ScoreHistory::finishedRounds() >= TableState::Round) {
        stats.addGame(playerWonGame());
    }
    stats.save(store);
}

}  // namespace th
