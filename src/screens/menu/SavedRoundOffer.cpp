// Finding, resuming and leaving the round saved in the store.
#include "screens/menu/SavedRoundOffer.h"

#include <numeric>
#include <utility>

#include "profile/UserProfileManager.h"
#include "table/RoundSave.h"

namespace th {

// Carries a round saved by the table into the menu's resume offer. find() loads it and keeps it in
// record_, which resume() then moves to RoundSave::pending and leave() drops along with the
// store's copy. So find() has to run before resume(), which does nothing while record_ is empty.
RoundInProgress::Found SavedRoundOffer::find() {
    if (!UserProfileManager::hasStore()) {
        return {};
    }
    RoundSave::Found found = RoundSave::load(UserProfileManager::store());
    record_ = std::move(found.round);
    Found out;
    out.refunded = found.refunded;
    if (record_) {
        out.detail = describe(*record_);
    }
    return out;
}

void SavedRoundOffer::resume() {
    if (!record_) {
        return;
    }
    RoundSave::applyGame(*record_);
    // exchange() also empties record_, so a second resume() hands over nothing.
    RoundSave::pending = std::exchange(record_, std::nullopt);
}

void SavedRoundOffer::leave() {
    if (UserProfileManager::hasStore()) {
        RoundSave::leave(UserProfileManager::store());
    }
    record_.reset();
}

std::string SavedRoundOffer::describe(const SavedRound& record) {
    using Phase = SavedRound::Phase;
    // One finished score means "Round 2".
    const std::size_t finished = record.scores[0].size();
    std::string where;
    if (record.phase == Phase::Play) {
        // Piles adding up to 3 read as trick 4.
        const int done = std::accumulate(record.piles.begin(), record.piles.end(), 0);
        where = "trick " + std::to_string(done + 1) + " of 10";
    } else if (record.phase == Phase::Exchange) {
        where = "the exchange";
    } else {
        where = "the deal";
    }
    return "Round " + std::to_string(finished + 1) + " of " + std::to_string(record.rounds) + ", " +
           where + ", stake " + std::to_string(record.bet);
}

}  // namespace th
