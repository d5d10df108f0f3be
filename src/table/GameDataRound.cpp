// The table controller's opening of a round: targets, stakes, the deals and the card exchange.
#include "displays/ScoreHistory.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "profile/UserProfileManager.h"
#include "rewards/AchievementInterface.h"
#include "shell/MoveObject.h"
#include "table/DealReplay.h"
#include "table/Dealer.h"
#include "table/GameData.h"
#include "table/RoundHistory.h"
#include "table/RoundStake.h"
#include "table/SavedRound.h"
#include "table/SetupGame.h"
#include "table/SwapPlan.h"
#include "table/TableContext.h"
#include "table/TableSeats.h"

namespace th {
// Opens a round as a chain of awaited steps: targets and set-up, the stake, five cards to each
// seat, then the naming of trump. The chain pauses there until startBeginPlay deals the rest, runs
// the exchanges and hands over to turnHandler. The record moves through the phases Staked, Trumped
// and Exchange on the way, so resumeRound can enter the same methods partway. Steps that need
// cards ask for a dealer with a deck and end early without one.
Sequence GameData::gameProcess() {
    co_await wait(0.5);
    setTricks();
    updateScore();
    if (SetupGame* setup = table_->setup.get()) {
        co_await setup->init();
    }
    updateScore();
    initRemainingCards();
    Dealer* dealer = table_->dealerWithDeck();
    if (dealer == nullptr) {
        co_return;
    }
    // The history begins before the stake is taken, because savedRound copies the round in
    // progress into the record that goes with the stake. With four rounds finished, this one is
    // number 5.
    RoundHistory::beginRound(dealer->dealNumber, sevensAreHigh, tricksRequired,
                             ScoreHistory::finishedRounds() + 1, Round, DealReplay::playing());
    // A deal played again has nothing at stake.
    if (!DealReplay::playing()) {
        co_await CollectChips(BetChips);
    }
    co_await dealAndNameTrump();
}

Sequence GameData::dealAndNameTrump() {
    Dealer* dealer = table_->dealerWithDeck();
    if (dealer == nullptr) {
        co_return;
    }
    co_await dealer->distributeToAll(5);
    if (TableSeats* players = seats()) {
        players->nameTrump();
    }
    // A deal played again is outside the game: it counts towards nothing.
    if (!DealReplay::playing()) {
        AchievementInterface::Increment(1);
    }
}

Sequence GameData::CollectChips(int betChips) {
    if (UserProfileManager::hasStore()) {
        // The stake and its record are handed over together before the chips fly, so a game closed
        // during the animation has already passed this point.
        RoundStake::take(UserProfileManager::store(), betChips, savedRound(RoundPhase::Staked));
    }
    if (MoveObject* chips = table_->mover.get()) {
        startSequence(chips->ShowCollectAnimation(1, BetChips, false));
        startSequence(chips->ShowCollectAnimation(2, BetChips, false));
        // The first two flights are started without waiting and the third is awaited, so all three
        // run side by side and the pot's label follows the third.
        co_await chips->ShowCollectAnimation(3, BetChips, false);
    }
    if (chipsText != nullptr) {
        chipsText->setText("$ " + std::to_string(3 * BetChips));
    }
    if (TableSeats* players = seats()) {
        players->refreshPlayer();
    }
}

Sequence GameData::beginPlay() {
    Dealer* dealer = table_->dealerWithDeck();
    if (dealer == nullptr) {
        co_return;
    }
    // Saved before the second deal, while the seats hold their first cards. A resume from this
    // record runs that deal from its beginning.
    saveRound(RoundPhase::Trumped);
    // The rest of the deck is split evenly in whole numbers: 36 cards left give 12 to each seat.
    co_await dealer->distributeToAll(dealer->deck->getDeckCount() / 3);
    playerToMove = getPlayerID(5);
    currentTrick.clear();
    co_await swapCards();
}

void GameData::startBeginPlay() {
    RoundHistory::noteTrump(trumpSuit);
    // Two of these running at once would both deal from the same deck, so the earlier one is
    // stopped first.
    stopSequence(beginPlay_);
    beginPlay_ = startSequence(beginPlay());
}

Sequence GameData::swapCards(int fromStep) {
    TableSeats* players = seats();
    if (players != nullptr) {
        players->placeTrumpSymbol(kTrumpExchangePlace);
    }
    // The plan is built from a copy because settling a step alters tricksTaken. When fromStep is
    // above 0 the copy has already come from the record and must not be overwritten with the
    // half-settled counts.
    if (fromStep == 0) {
        exchangeCarries_ = tricksTaken;
    }
    const std::vector<SwapPlan::Step> steps = SwapPlan::plan(exchangeCarries_);
    exchangeSteps_ = fromStep;
    saveRound(RoundPhase::Exchange);
    for (std::size_t k = static_cast<std::size_t>(fromStep); k < steps.size(); ++k) {
        co_await exchange(steps[k]);
        SwapPlan::settle(steps[k], tricksTaken);
        // The counts and the step number change together before the save. A record written between
        // the two would settle this step twice on resuming.
        exchangeSteps_ = static_cast<int>(k) + 1;
        saveRound(RoundPhase::Exchange);
        updateScore();
    }
    if (players != nullptr) {
        players->placeTrumpSymbol(kTrumpPlace);
    }
    updateScore();
    if (players != nullptr) {
        players->openPlay();
    }
    turnHandler();
}

Sequence GameData::exchange(const SwapPlan::Step& step) {
    TableSeats* players = seats();
    if (players == nullptr || !players->exchanges()) {
        Log::line("Exception : no card exchange at the table");
        co_return;
    }
    RoundHistory::beginExchange(step.puller, step.giver, step.cards);
    co_await players->exchange(step);
}

}  // namespace th
