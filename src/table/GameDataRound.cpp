// The table controller's opening of a round: targets, stakes, the deals and the card exchange.
#include "displays/ScoreHistory.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "players/CardSwap.h"
#include "players/TrumpSelection.h"
#include "players/User.h"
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

namespace th {
namespace {

TrumpSelection* trumpSelectionOf(const GameData& table) {
    return table.getComponent<TrumpSelection>();
}

void placeTrumpSymbol(const GameData& table, Vec3 position) {
    TrumpSelection* trump = trumpSelectionOf(table);
    if (trump != nullptr && trump->trumpSuitImage != nullptr) {
        trump->trumpSuitImage->setLocalPosition(position);
    }
}

}  // namespace

Sequence GameData::gameProcess() {
    co_await wait(0.5);
    setTricks();
    updateScore();
    if (SetupGame::instance != nullptr) {
        co_await SetupGame::instance->init();
    }
    updateScore();
    initRemainingCards();
    Dealer* dealer = Dealer::withDeck();
    if (dealer == nullptr) {
        co_return;
    }
    RoundHistory::beginRound(dealer->dealNumber, sevensAreHigh, tricksRequired,
                             ScoreHistory::finishedRounds() + 1, Round, DealReplay::playing());
    // A deal played again has nothing at stake.
    if (!DealReplay::playing()) {
        co_await CollectChips(BetChips);
    }
    co_await dealAndNameTrump();
}

Sequence GameData::dealAndNameTrump() {
    Dealer* dealer = Dealer::withDeck();
    if (dealer == nullptr) {
        co_return;
    }
    co_await dealer->distributeToAll(5);
    if (TrumpSelection* trump = trumpSelectionOf(*this)) {
        trump->trumpSelection();
    }
    // A deal played again is outside the game: it counts towards nothing.
    if (!DealReplay::playing()) {
        AchievementInterface::Increment(1);
    }
}

Sequence GameData::CollectChips(int betChips) {
    if (UserProfileManager::hasStore()) {
        RoundStake::take(UserProfileManager::store(), betChips, savedRound(RoundPhase::Staked));
    }
    if (MoveObject* chips = MoveObject::instance) {
        startSequence(chips->ShowCollectAnimation(1, BetChips, false));
        startSequence(chips->ShowCollectAnimation(2, BetChips, false));
        co_await chips->ShowCollectAnimation(3, BetChips, false);
    }
    if (chipsText != nullptr) {
        chipsText->setText("$ " + std::to_string(3 * BetChips));
    }
    if (User* seat = user()) {
        seat->updateUser();
    }
}

Sequence GameData::beginPlay() {
    Dealer* dealer = Dealer::withDeck();
    if (dealer == nullptr) {
        co_return;
    }
    saveRound(RoundPhase::Trumped);
    co_await dealer->distributeToAll(dealer->deck->getDeckCount() / 3);
    playerToMove = getPlayerID(5);
    currentTrick.clear();
    co_await swapCards();
}

void GameData::startBeginPlay() {
    RoundHistory::noteTrump(trumpSuit);
    stopSequence(beginPlay_);
    beginPlay_ = startSequence(beginPlay());
}

Sequence GameData::swapCards(int fromStep) {
    placeTrumpSymbol(*this, kTrumpExchangePlace);
    if (fromStep == 0) {
        exchangeCarries_ = tricksTaken;
    }
    const std::vector<SwapPlan::Step> steps = SwapPlan::plan(exchangeCarries_);
    exchangeSteps_ = fromStep;
    saveRound(RoundPhase::Exchange);
    for (std::size_t k = static_cast<std::size_t>(fromStep); k < steps.size(); ++k) {
        co_await exchange(steps[k]);
        SwapPlan::settle(steps[k], tricksTaken);
        exchangeSteps_ = static_cast<int>(k) + 1;
        saveRound(RoundPhase::Exchange);
        updateScore();
    }
    placeTrumpSymbol(*this, kTrumpPlace);
    updateScore();
    if (CardSwap::instance != nullptr) {
        CardSwap::instance->canPlay = true;
    }
    turnHandler();
}

Sequence GameData::exchange(const SwapPlan::Step& step) {
    if (CardSwap::instance == nullptr) {
        Log::line("Exception : no card exchange at the table");
        co_return;
    }
    CardSwap& swap = *CardSwap::instance;
    RoundHistory::beginExchange(step.puller, step.giver, step.cards);
    if (step.playerPulls()) {
        co_await swap.StartCardSwap(step.giver - 1, step.cards);
    } else if (step.playerGives()) {
        co_await swap.AutoSwapCards(step.puller - 1, step.cards);
    } else {
        co_await swap.SwapCardBetnBots(step.cards);
    }
}

}  // namespace th
