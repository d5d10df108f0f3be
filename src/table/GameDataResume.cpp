// The table controller's round record: what is written at every step, and a round taken up again
// from it after the game was killed or closed.
#include "displays/ScoreHistory.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "profile/UserProfileManager.h"
#include "table/DealReplay.h"
#include "table/Dealer.h"
#include "table/GameData.h"
#include "table/RoundHistory.h"
#include "table/RoundSave.h"
#include "table/TableContext.h"
#include "table/TableSeats.h"

namespace th {
namespace {

// Copies the live round into a SavedRound and builds a table back up from one. savedRound gathers
// its state from the controller, the score history, the dealer, the seats and the dice, and
// saveRound puts the result in the store. resumeRound works in two stages: the controller's own
// state at once, then, after a wait, the deck, the hands and the dice, which need a started
// dealer. The record's phase then decides where the round's normal chain of steps is entered
// again.
constexpr int kDefaultTip = 100;

}  // namespace

SavedRound GameData::savedRound(SavedRound::Phase phase) const {
    SavedRound r;
    r.phase = phase;
    r.bet = BetChips;
    r.rounds = Round;
    r.targets = tricksRequired;
    r.counts = tricksTaken;
    r.scores = {ScoreHistory::playerOneScores, ScoreHistory::playerTwoScores,
                ScoreHistory::playerThreeScores};
    r.pastTargets = {ScoreHistory::trickOne, ScoreHistory::trickTwo, ScoreHistory::trickThree};
    // These are the carries as they stood before the exchange, since tricksTaken changes with each
    // settled step. From them swapCards can build the same plan again and skip the steps already
    // done.
    r.carries = exchangeCarries_;
    r.stepsDone = exchangeSteps_;
    r.sevensHigh = sevensAreHigh;
    r.trump = trumpSuit;
    r.toMove = playerToMove;
    // The default stands when there is no dealer with a deck; otherwise the dealer's own tip
    // replaces it below.
    r.tip = kDefaultTip;
    if (Dealer* dealer = table_->dealer.get(); dealer != nullptr && dealer->deck) {
        r.deck = dealer->deck->cardValuesList;
        r.tip = dealer->tip;
    }
    const TableSeats* players = seats();
    if (players != nullptr) {
        for (int seat = 1; seat <= kSeats; ++seat) {
            r.hands[static_cast<std::size_t>(seat - 1)] = players->hand(seat);
        }
        r.opponentNames = players->opponentNames();
        r.opponentFaces = players->opponentFaces();
    }
    r.trick = currentTrick;
    r.remaining = remainingCards;
    r.voids = noCards;
    r.piles = pileCounts_;
    r.lastTrick = lastTrick_;
    r.lastWinner = lastTrickWinner_;
    // With the dice's position kept, the resumed round can draw on from the same point.
    r.random = services().random().position();
    if (const RoundRecord* history = RoundHistory::inProgress()) {
        r.history = *history;
    }
    return r;
}

void GameData::saveRound(SavedRound::Phase phase) const {
    // A deal played again has no stake to lose, so it is not kept.
    if (UserProfileManager::hasStore() && !DealReplay::playing()) {
        RoundSave::write(UserProfileManager::store(), savedRound(phase));
    }
}

// The record is taken by value because the sequence still reads it after its waits, when a
// caller's object could be gone.
Sequence GameData::resumeRound(SavedRound record) {
    using Phase = SavedRound::Phase;
    restoreTable(record);
    // Everything on the table has started once this wait is over, the dealer's deck too.
    co_await wait(0.5);
    Dealer* dealer = table_->dealerWithDeck();
    if (dealer == nullptr) {
        co_return;
    }
    // The deck the dealer built on opening gives way to the cards that were still undealt when the
    // record was written.
    dealer->deck->cardValuesList = record.deck;
    dealer->tip = record.tip;
    dealer->dealNumber = record.history.dealNumber;
    dealer->showTip();
    restoreHands(record);
    // A record without a dice position passes silently, and a position the dice refuse is logged.
    // The round goes on in both cases.
    if (record.random && !services().random().moveTo(*record.random)) {
        Log::line("The round resumes with other dice: its position could not be restored");
    }
    Log::line("The round in progress resumes");
    // The stake is already paid at this phase, so the round goes straight to the first deal and
    // CollectChips is not run again.
    if (record.phase == Phase::Staked) {
        co_await dealAndNameTrump();
        co_return;
    }
    showRestoredTrump();
    if (record.phase == Phase::Trumped) {
        startBeginPlay();
    } else if (record.phase == Phase::Exchange) {
        // With stepsDone at 1, the step at index 0 is skipped and the exchange goes on from index
        // 1.
        co_await swapCards(record.stepsDone);
    } else if (currentTrick.size() == kSeats) {
        showRestoredTrick();
        startSequence(evaluateTrick());
    } else {
        showRestoredTrick();
        turnHandler();
    }
}

void GameData::restoreTable(const SavedRound& record) {
    RoundSave::applyGame(record);
    RoundHistory::resume(record.history);
    if (TableSeats* players = seats()) {
        players->noteResumedRound(record.history, record.trick);
    }
    restoreOpponents(record);
    sevensAreHigh = record.sevensHigh;
    trumpSuit = record.trump;
    currentTrick = record.trick;
    // A complete trick is swept before anyone moves; the player's cards stay shut till then.
    playerToMove = currentTrick.size() == kSeats ? -1 : record.toMove;
    remainingCards = record.remaining;
    noCards = record.voids;
    pileCounts_ = record.piles;
    lastTrick_ = record.lastTrick;
    lastTrickWinner_ = record.lastWinner;
    exchangeCarries_ = record.carries;
    exchangeSteps_ = record.stepsDone;
    // The labels and piles are drawn from the state restored above, so they come last.
    writeRoundLabel();
    updateScore();
    showPiles();
    if (chipsText != nullptr) {
        // The pot holds one stake from each of the three seats: a bet of 50 shows "$ 150".
        chipsText->setText("$ " + std::to_string(3 * BetChips));
    }
}

void GameData::restoreOpponents(const SavedRound& record) const {
    if (TableSeats* players = seats()) {
        players->seatOpponents(record.opponentNames, record.opponentFaces);
    }
}

void GameData::restoreHands(const SavedRound& record) const {
    TableSeats* players = seats();
    if (players == nullptr) {
        return;
    }
    // True in the Play phase alone; at the earlier phases part of the deal or the exchange is
    // still to come.
    const bool inPlay = record.phase == SavedRound::Phase::Play;
    for (int seat = 1; seat <= kSeats; ++seat) {
        players->takeUpHand(seat, record.hands[static_cast<std::size_t>(seat - 1)], inPlay);
    }
    players->refreshPlayer();
}

void GameData::showRestoredTrump() {
    if (TableSeats* players = seats()) {
        players->showTrump();
    }
}

void GameData::showRestoredTrick() {
    if (TableSeats* players = seats()) {
        players->openPlay();
    }
    // The cards go straight to their resting places, as their throws were over before the record
    // was written. With an empty trick the play is opened and nothing is laid out.
    for (const Move& move : currentTrick) {
        const auto seat = static_cast<std::size_t>(move.playerID - 1);
        if (GameObject* place = trickCards[seat]) {
            showCard(*place, move.cardValue);
            place->setWorldPosition(trickHome_[seat]);
        }
    }
}

}  // namespace th
