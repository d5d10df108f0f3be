// Reading, writing and giving up the round record.
#include "table/RoundSave.h"

#include "displays/ScoreHistory.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "profile/UserProfileManager.h"
#include "table/TableState.h"

namespace th {
namespace {

// The ledger rows a round can have after its stake (tips) are few; a stake further back than
// this is not the round in the store.
constexpr std::size_t kStakeSearchRows = 64;

}  // namespace

void RoundSave::write(SettingsStore& store, const SavedRound& record) {
    // The record replaces the previous one under the same key. When RoundStake::take calls this,
    // the observer below runs inside the open transaction, before its commit.
    store.setString(SavedRound::kKey, record.toText());
    if (written) {
        written(record);
    }
}

RoundSave::Found RoundSave::load(SettingsStore& store) {
    const StoredValue raw = store.getRaw(SavedRound::kKey);
    if (raw.kind == StoredValue::Kind::Absent) {
        return {};
    }
    // This reason stands only when the stored value is of another kind; for a text, fromText
    // replaces it when it refuses the record.
    std::string why = "not a text";
    std::optional<SavedRound> record;
    if (raw.kind == StoredValue::Kind::Text) {
        record = SavedRound::fromText(raw.text, &why);
    }
    if (record) {
        return {std::move(record), 0};
    }
    return {std::nullopt, setAside(store, why)};
}

int RoundSave::setAside(SettingsStore& store, const std::string& why) {
    // The stake is looked up before the refund is booked, since a refund row at the end of the
    // ledger would make stakeHeld answer 0.
    const int stake = stakeHeld(store);
    SettingsStore::Transaction aside(store);
    // The raw value is copied, not rewritten from a parsed record, so even an unreadable one is
    // kept as it was.
    store.copyKey(SavedRound::kKey, SavedRound::kBrokenKey);
    store.deleteKey(SavedRound::kKey);
    if (stake > 0) {
        UserProfileManager::MoveCoins(stake, kRefundReason);
    }
    if (!aside.commit()) {
        Log::line("The round in progress cannot be resumed (" + why +
                  "); it stays in the store until it can be set aside");
        // Zero tells load that no coins came back. The record is still under its key, so the next
        // load tries again.
        return 0;
    }
    Log::line("The round in progress cannot be resumed (" + why + "); it is set aside" +
              (stake > 0 ? " and its stake of " + std::to_string(stake) + " is refunded" : ""));
    return stake;
}

int RoundSave::stakeHeld(SettingsStore& store) {
    const std::vector<LedgerEntry> rows = store.ledger(kStakeSearchRows);
    // Walks back from the last row, and the first row that settles the question decides. A stake
    // of -500 followed by a tip gives 500, because the tip is passed over; a stake followed by a
    // payout gives 0.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->reason == "stake") {
            // Stakes are booked as negative amounts, so the sign is turned to give the coins to
            // refund.
            return row->amount < 0 ? -row->amount : 0;
        }
        if (row->reason == "payout" || row->reason == kRefundReason) {
            return 0;
        }
    }
    return 0;
}

void RoundSave::clear(SettingsStore& store) {
    if (store.hasKey(SavedRound::kKey)) {
        store.deleteKey(SavedRound::kKey);
    }
}

void RoundSave::applyGame(const SavedRound& record) {
    // Only the game around the round is put back here; hands, deck and trick stay in the record
    // for the caller to take up.
    TableState::BetChips = record.bet;
    TableState::Round = record.rounds;
    TableState::firstRound = false;
    TableState::tricksRequired = record.targets;
    TableState::tricksTaken = record.counts;
    ScoreHistory::playerOneScores = record.scores[0];
    ScoreHistory::playerTwoScores = record.scores[1];
    ScoreHistory::playerThreeScores = record.scores[2];
    ScoreHistory::trickOne = record.pastTargets[0];
    ScoreHistory::trickTwo = record.pastTargets[1];
    ScoreHistory::trickThree = record.pastTargets[2];
}

void RoundSave::leave(SettingsStore& store) {
    pending.reset();
    // No coins move here, so the ledger keeps the stake as spent. The bet and length return to 500
    // and 3, and clearing the key stops load from finding the round again.
    TableState::BetChips = 500;
    TableState::Round = 3;
    TableState::firstRound = true;
    ScoreHistory::ResetScores();
    clear(store);
}

}  // namespace th
