// Handing a deal from the round review to the next table, and back to the game after it.
#include "table/DealReplay.h"

#include "displays/ScoreHistory.h"
#include "table/TableState.h"

namespace th {

void DealReplay::request(const Request& deal) {
    if (!pending_ && !playing_) {
        keptBet_ = TableState::BetChips;
        keptRounds_ = TableState::Round;
    }
    pending_ = deal;
    playing_.reset();
    ScoreHistory::ResetScores();
    TableState::tricksTaken = {0, 0, 0};
    // One round, played by itself.
    TableState::Round = 1;
}

bool DealReplay::openTable() {
    playing_ = pending_;
    pending_.reset();
    return playing_.has_value();
}

std::uint64_t DealReplay::dealNumberFor(Random& random) {
    if (playing_) {
        return playing_->dealNumber;
    }
    return static_cast<std::uint64_t>(random.range(1, kNumberLimit));
}

void DealReplay::finish() {
    if (!playing_ && !pending_) {
        return;
    }
    playing_.reset();
    pending_.reset();
    TableState::BetChips = keptBet_;
    TableState::Round = keptRounds_;
    TableState::firstRound = true;
    TableState::tricksTaken = {0, 0, 0};
    ScoreHistory::ResetScores();
}

void DealReplay::resetClassState() {
    pending_.reset();
    playing_.reset();
    keptBet_ = 0;
    keptRounds_ = 0;
}

}  // namespace th
