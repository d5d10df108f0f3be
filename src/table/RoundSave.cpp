// Reading, writing and giving up the round record.
#include "table/RoundSave.h"

#include "displays/ScoreHistory.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "table/TableState.h"

namespace th {

void RoundSave::write(SettingsStore& store, const SavedRound& record) {
    store.setString(SavedRound::kKey, record.toText());
}

std::optional<SavedRound> RoundSave::load(SettingsStore& store) {
    const StoredValue raw = store.getRaw(SavedRound::kKey);
    if (raw.kind == StoredValue::Kind::Absent) {
        return std::nullopt;
    }
    std::string why = "not a text";
    std::optional<SavedRound> record;
    if (raw.kind == StoredValue::Kind::Text) {
        record = SavedRound::fromText(raw.text, &why);
    }
    if (!record) {
        Log::line("The round in progress cannot be resumed (" + why + "); it is set aside");
        SettingsStore::Transaction aside(store);
        store.setString(SavedRound::kBrokenKey, raw.kind == StoredValue::Kind::Text
                                                    ? raw.text
                                                    : std::to_string(raw.integer));
        store.deleteKey(SavedRound::kKey);
        aside.commit();
    }
    return record;
}

void RoundSave::clear(SettingsStore& store) {
    if (store.hasKey(SavedRound::kKey)) {
        store.deleteKey(SavedRound::kKey);
    }
}

void RoundSave::applyGame(const SavedRound& record) {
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
    TableState::BetChips = 500;
    TableState::Round = 3;
    TableState::firstRound = true;
    ScoreHistory::ResetScores();
    clear(store);
}

}  // namespace th
