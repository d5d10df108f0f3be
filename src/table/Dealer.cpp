// The dealer: builds the deck, deals the cards one flight at a time, speaks and takes tips.
#include "table/Dealer.h"

#include <algorithm>
#include <utility>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "profile/UserProfileManager.h"
#include "rewards/AchievementInterface.h"
#include "table/DealReplay.h"
#include "table/GameData.h"
#include "table/TableContext.h"
#include "table/TableSeats.h"

namespace th {
namespace {

// Runs the dealer's side of a table: start fixes the deal number, builds the deck from it and
// greets the player, and distributeToAll later hands the cards out. Dealing is a chain of
// coroutines, each awaiting the next, so cards fly one after another. Speech runs as sequences of
// its own that nothing here waits for. Seats, game data and card motion are reached through the
// shared table context.
constexpr int kMinimumTip = 100;
constexpr float kDealSeconds = 0.15F;
constexpr float kDealTurnDegrees = 45.0F;
constexpr float kGreetingSeconds = 2.0F;
constexpr float kRemarkSeconds = 2.0F;
// Out of 100 draws, those from here up bring a remark after a trick.
constexpr int kRemarkFrom = 51;
constexpr Vec3 kPileOffset{0.0F, -85.0F, 0.0F};

}  // namespace

Dealer::Dealer(std::shared_ptr<TableContext> table) : table_(std::move(table)) {}

void Dealer::awake() {
    table_->dealer.fill(*this);
}

void Dealer::start() {
    const bool sevensHigh = table_->table && table_->table->sevensAreHigh;
    // A replay returns its old number here. The deck draws from a generator seeded with that
    // number alone, so the same number with the same sevens rule gives the same hands.
    dealNumber = DealReplay::dealNumberFor(services().random());
    // Kept in a member so that the generator outlives this call.
    dealRandom_ = std::make_shared<SeededRandom>(dealNumber);
    deck.emplace(sevensHigh, *dealRandom_);
    showTip();
    if (dealerMsg != nullptr) {
        bubble_ = dealerMsg->getComponent<Animator>();
    }
    startMessage("Welcome " + UserProfileManager::UserName(), kGreetingSeconds);
}

void Dealer::onDestroy() {
    table_->dealer.release(*this);
}

void Dealer::remapReferences(const ObjectMap& map) {
    map.remapInPlace(deckObject);
    map.remapInPlace(tipText);
    map.remapInPlace(dealerMsg);
}

Sequence Dealer::distributeToAll(int n) {
    // This card stands for the pile while the deal runs and goes once the last seat is served.
    deckObject = &createCardFromDealer();
    // A seat receives all n cards before the next seat gets its first. With n = 5 that makes 15
    // flights of 0.15 seconds, about 2.25 seconds in all.
    co_await dealToPlayer(GameData::getPlayerID(5), n);
    co_await dealToPlayer(GameData::getPlayerID(3), n);
    co_await dealToPlayer(GameData::getPlayerID(2), n);
    engine().destroy(*deckObject);
    deckObject = nullptr;
}

Sequence Dealer::dealToPlayer(int playerID, int count) {
    GameData& table = *table_->table;
    for (int i = 1; i <= count; ++i) {
        const CardValue card = deck->dealCardValue();
        if (table_->seats != nullptr) {
            // The seat owns the card before the flight starts; what flies is a separate face-down
            // copy that carries no value.
            table_->seats->give(playerID, card);
        }
        table.playSound(0);
        co_await showAnimation(playerID);
    }
}

Sequence Dealer::showAnimation(int playerID) {
    GameObject& card = createCardFromDealer();
    const Vec3 spot = table_->table->spotOf(playerID);
    if (playerID == 1) {
        // Players 1 and 2 get the card turned 45 degrees in opposite directions; for any other
        // player it flies unturned.
        card.setRotationZ(kDealTurnDegrees);
    } else if (playerID == 2) {
        card.setRotationZ(-kDealTurnDegrees);
    }
    co_await table_->slideCard(card, card.worldPosition(), spot, kDealSeconds);
    // Runs only after the awaited slide has ended, so the card is not removed in mid-flight.
    engine().destroy(card);
}

GameObject& Dealer::createCardFromDealer() {
    GameObject& card =
        engine().instantiate(*table_->table->cardTemplate, engine().findWithTag("Dealer"));
    card.setActive(true);
    card.setLocalPosition(kPileOffset);
    table_->showBack(card);
    return card;
}

void Dealer::changeValue(int chage) {
    // The tip never drops below 100: from 150, a change of -100 gives 100, not 50.
    tip = std::max(kMinimumTip, tip + chage);
    showTip();
}

void Dealer::showTip() {
    if (tipText != nullptr) {
        tipText->setText(std::to_string(tip));
    }
}

void Dealer::tipDealer() {
    startMessage("Thank you " + UserProfileManager::UserName() + " !", kGreetingSeconds);
    const int before = UserProfileManager::Coins();
    // At 0 coins a tip moves nothing, and a free tap earns nothing towards the quest.
    if (UserProfileManager::MoveCoins(-tip, "tip") < before) {
        AchievementInterface::Increment(110);  // the daily quest of tips
    }
    if (table_->seats != nullptr) {
        table_->seats->refreshPlayer();
    }
}

// The text is taken by value because the sequence can outlive the caller's string. Without a
// bubble animator the text is still set and the wait still runs.
Sequence Dealer::ShowMessage(std::string msg, float time) {
    if (dealerMsg != nullptr) {
        if (auto* text = dealerMsg->getComponentInChildren<Label>(true)) {
            text->setText(std::move(msg));
        }
    }
    if (bubble_ != nullptr) {
        bubble_->setBool("fadeIn", true);
    }
    co_await wait(time);
    if (bubble_ != nullptr) {
        bubble_->setBool("fadeIn", false);
    }
}

void Dealer::startMessage(std::string msg, float time) {
    startSequence(ShowMessage(std::move(msg), time));
}

void Dealer::ShowWinMessage() {
    showRandomLine(winmsg);
}

void Dealer::ShowLossMessage() {
    showRandomLine(losemsg);
}

void Dealer::showRandomLine(const std::vector<std::string>& lines) {
    // Remarks draw from the cosmetic source, so they never advance the generator that shuffled the
    // deck.
    Random& random = services().cosmeticRandom();
    // The upper bound is exclusive, so 51 to 99 pass: 49 draws in 100 bring a remark. An empty
    // list is ruled out before a line is picked.
    if (random.range(0, 100) >= kRemarkFrom && !lines.empty()) {
        const int pick = random.range(0, static_cast<int>(lines.size()));
        startMessage(lines[static_cast<std::size_t>(pick)], kRemarkSeconds);
    }
}

}  // namespace th
