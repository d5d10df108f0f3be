// The table controller's set-up when the table opens, and the turn loop.
#include "table/GameData.h"

#include <utility>

#include "displays/ScoreHistory.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"
#include "shell/Card.h"
#include "shell/GameSpeed.h"
#include "shell/SoundManager.h"
#include "table/DealReplay.h"
#include "table/Dealer.h"
#include "table/RoundHistory.h"
#include "table/RoundSave.h"
#include "table/SavedRound.h"
#include "table/SetupGame.h"
#include "table/TableContext.h"
#include "table/TableLabels.h"
#include "table/TableSeats.h"

namespace th {
namespace {

// Readies the table when the controller wakes, then starts one of two sequences: a pending record
// taken up again, or a fresh round. After that the turn loop feeds itself: turnHandler gives the
// move to a seat, playMove animates and records the card, and then either turnHandler runs again
// or evaluateTrick settles the trick. The rules and counts come from TableState; the methods here
// put the sound, the labels and the saved record around them. Seat numbers run from 1 to 3, with
// the player at 3, while the arrays count from 0.
void hidePicture(GameObject* object) {
    if (object != nullptr) {
        if (auto* image = object->getComponent<Image>()) {
            image->setEnabled(false);
        }
    }
}

}  // namespace

GameData::GameData(std::shared_ptr<TableContext> table) : table_(std::move(table)) {}

TableSeats* GameData::seats() const {
    return table_->seats;
}

void GameData::awake() {
    table_->table.fill(*this);
    for (auto& ranks : remainingCards) {
        ranks.clear();
    }
    for (auto& suits : noCards) {
        suits.clear();
    }
    if (TableSeats* players = seats()) {
        players->takeSeats(*this);
    }
    sevensAreHigh = services().settings().getInt("SevensAreHigh") != 0;
    // A replayed deal brings its own rule for the sevens, which replaces the stored setting read
    // just above.
    if (DealReplay::openTable()) {
        sevensAreHigh = DealReplay::current()->sevensAreHigh;
    }
    engine().time().setTimeScale(GameSpeed::tableRate(services().settings()));
    // The places' positions are noted before a card has moved. Throws and the winner's lift shift
    // these objects later, and the slides need the resting point to aim at.
    for (std::size_t i = 0; i < kSeats; ++i) {
        if (trickCards[i] != nullptr) {
            trickHome_[i] = trickCards[i]->worldPosition();
        }
        hidePicture(trickCards[i]);
        hidePicture(playerDummyCards[i]);
        if (trickPiles[i] != nullptr) {
            trickPiles[i]->setActive(false);
        }
    }
}

void GameData::start() {
    // The exchange empties the pending slot as it reads it, so a record is taken up once and the
    // next table opens with a fresh round unless a new record is set.
    if (std::optional<SavedRound> record = std::exchange(RoundSave::pending, std::nullopt)) {
        startSequence(resumeRound(std::move(*record)));
        return;
    }
    startSequence(gameProcess());
}

void GameData::onDestroy() {
    // Whatever point the round reached, even between the last trick and its settlement, the
    // next table takes its carries from the recorded scores alone.
    closeTable();
    // The pace is the table's; the screens after it run at the game's own.
    engine().time().setTimeScale(1.0);
    table_->table.release(*this);
}

void GameData::remapReferences(const ObjectMap& map) {
    for (std::size_t i = 0; i < kSeats; ++i) {
        map.remapInPlace(trickCards[i]);
        map.remapInPlace(playerDummyCards[i]);
        map.remapInPlace(playerManagers[i]);
        map.remapInPlace(scoreText[i]);
        map.remapInPlace(trickPiles[i]);
        map.remapInPlace(pileText[i]);
    }
    map.remapInPlace(messageText);
    map.remapInPlace(chipsText);
    map.remapInPlace(roundText);
}

void GameData::setTricks() {
    if (const auto& replay = DealReplay::current()) {
        // The deal's own targets, with no carries: it is played by itself.
        tricksRequired = replay->targets;
        tricksTaken = {0, 0, 0};
        firstRound = false;
        writeRoundLabel();
        return;
    }
    TableState::setTricks(services().random());
    writeRoundLabel();
}

void GameData::updateScoreRound() {
    TableState::updateScoreRound();
    // The label is written after the base class has updated, because it shows Round.
    writeRoundLabel();
}

void GameData::writeRoundLabel() const {
    if (roundText != nullptr) {
        roundText->setText(TableLabels::roundLabel(ScoreHistory::finishedRounds(), Round));
    }
}

void GameData::turnHandler() {
    TableSeats* players = seats();
    // Seats 1 and 2 are the opponents; a different value falls through to the player's seat 3. An
    // opponent's turn with nobody seated is logged, and the loop stops there.
    if (playerToMove == 1 || playerToMove == 2) {
        if (players == nullptr || !players->seated(playerToMove)) {
            Log::line("Exception : no opponent at seat " + std::to_string(playerToMove));
            return;
        }
        setTurnIndicator(playerToMove, true);
        players->takeTurn(*this, playerToMove);
        return;
    }
    playSound(8);
    setTurnIndicator(3, true);
    if (players != nullptr) {
        players->takeTurn(*this, 3);
    }
}

// Plays one card from either side. An opponent's throw is animated here; the player's card has
// already been thrown by animateUserMove when this starts.
Sequence GameData::playMove(CardValue card, int playerID) {
    if (TableSeats* players = seats()) {
        players->notePlay(card, playerID);
    }
    playSound(1);
    if (playerID != 3) {
        // An opponent seems to think for between 0 and 1.8 seconds. The delay is drawn from the
        // cosmetic dice, not from services().random(), whose position the round's record stores.
        co_await wait(services().cosmeticRandom().rangeReal(0.0, kMaxThinkSeconds));
    }
    co_await animateMove(card, playerID);
    const bool trickDone = recordMove(card, playerID);
    // Saved after recordMove, so the record holds this card, and before the trick is evaluated. A
    // record written at the third card therefore carries a full trick, which resumeRound sweeps
    // first.
    saveRound(SavedRound::Phase::Play);
    if (trickDone) {
        startSequence(evaluateTrick());
    } else {
        turnHandler();
    }
    if (playerID != 3) {
        setTurnIndicator(playerID, false);
    }
}

void GameData::playSound(int index) const {
    SoundManager* sound = SoundManager::on(engine());
    if (sound == nullptr) {
        Log::line("Exception : no SoundsManager for sound " + std::to_string(index));
        return;
    }
    sound->Play(index);
}

void GameData::setTurnIndicator(int playerID, bool shown) const {
    if (TableSeats* players = seats()) {
        players->showTurn(playerID, shown);
    }
}

void GameData::showMessage(bool shown) const {
    if (messageText != nullptr) {
        messageText->setEnabled(shown);
        messageText->gameObject().setActive(shown);
    }
}

void GameData::showCard(GameObject& place, CardValue card) const {
    if (auto* shown = place.getComponent<Card>()) {
        shown->cardValue = card;
        shown->isFaceUp = true;
        shown->viewCard(table_->cards.get());
    }
}

}  // namespace th
