// The three kinds of card exchange and their phases: pull a card, then give one back.
#include "players/CardSwap.h"

#include <algorithm>
#include <utility>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/Bot.h"
#include "players/ExpertTable.h"
#include "players/PlayersContext.h"
#include "players/User.h"
#include "shell/Card.h"
#include "table/GameData.h"
#include "table/RoundHistory.h"

namespace th {
namespace {

// Runs the card exchanges on a panel of ten slots that shows the opponent's hand face down. When
// the player leads, SwapCards only waits frame by frame while OnSelectCard and OnGiveCard do the
// work on taps; when an opponent leads, AutoSwapCards runs the same two steps on a timer. In both
// cases canSelect and canGive alternate, selectedCardsValue carries the pulled slot from the first
// step to the second, and gaveCards ends the loop. Each completed exchange has to change the hand
// lists, the slots' cards and the round's records together.
constexpr double kBotStepSeconds = 1.5;
constexpr double kDoneSeconds = 1.0;
constexpr Color kPulledTint{0.35F, 1.0F, 0.35F, 1.0F};

// Counts from 0, so a suit needs its 1 taken off before it is used here.
std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

bool validSlot(int i) {
    return i >= 0 && i < CardSwap::kSlots;
}

void setShown(GameObject* object, bool shown) {
    if (object != nullptr) {
        if (shown) {
            object->setAsLastSibling();  // over whatever the table shows around it
        }
        object->setActive(shown);
    }
}

// Only removes the rank, and does nothing if it is absent. The caller adds the card that comes in.
void replaceRank(std::vector<int>& from, int rank) {
    if (auto it = std::find(from.begin(), from.end(), rank); it != from.end()) {
        from.erase(it);
    }
}

void tint(GameObject* slot, Color colour) {
    if (slot == nullptr) {
        return;
    }
    if (auto* image = slot->getComponent<Image>()) {
        image->setColor(colour);
    }
}

// The player's hand, list and slot, where `given` left and `taken` arrived.
void exchangeInHand(User& user, int slot, CardValue given, CardValue taken) {
    // The new card goes to the end of myHand but into the old card's slot, so list order and slot
    // order need not agree. The slot is indexed unchecked below, so callers first make sure it
    // shows a card.
    if (auto it = std::find(user.myHand.begin(), user.myHand.end(), given);
        it != user.myHand.end()) {
        user.myHand.erase(it);
    }
    user.myHand.push_back(taken);
    if (auto* card = user.cardObjects[at(slot)]->getComponent<Card>()) {
        card->cardValue = taken;
    }
}

}  // namespace

CardSwap::CardSwap(std::shared_ptr<PlayersContext> table) : table_(std::move(table)) {}

void CardSwap::awake() {
    table_->swap.fill(*this);
    // The slots' places are noted before any spread is started.
    for (std::size_t k = 0; k < cardList.size(); ++k) {
        if (cardList[k] != nullptr) {
            homes_[k] = cardList[k]->localPosition();
        }
    }
    setShown(cardListPanel, false);
}

void CardSwap::onDestroy() {
    table_->swap.release(*this);
}

// Clears leftover picks and turns the slots face down. It also makes them pressable again, which
// an exchange led by an opponent switches off and does not restore.
void CardSwap::ResetCardList() {
    selectedCardsValue.clear();
    for (GameObject* slot : cardList) {
        if (slot == nullptr) {
            continue;
        }
        if (auto* button = slot->getComponent<Button>()) {
            button->setInteractable(true);
        }
        if (auto* card = slot->getComponent<Card>()) {
            card->isFaceUp = false;
            card->viewCard(table_->cards.get());
        }
    }
}

// Starts from the identity and swaps each place with a lower one. cardMap[j] is then the panel
// slot for the j-th card of the hand.
void CardSwap::Randomize() {
    for (int k = 0; k < kSlots; ++k) {
        cardMap[at(k)] = k;
    }
    // j never equals k: every card changes place, one cycle over the ten slots.
    Random& random = services().random();
    for (int k = kSlots - 1; k >= 1; --k) {
        std::swap(cardMap[at(k)], cardMap[at(random.range(0, k))]);
    }
}

// Lays the opponent's hand out again in a new order. The hand is walked suit by suit, so without
// the shuffle a slot's position would give away its card. It reads botHand, so changes to the hand
// must be made first.
void CardSwap::shuffleBotCards() {
    if (botHand == nullptr) {
        return;
    }
    Randomize();
    int j = 0;
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank : (*botHand)[at(suit - 1)]) {
            if (j < kSlots) {
                showSlot(cardMap[at(j)], {suit, rank}, false);
            }
            // Counts cards past the tenth too, but they get no slot.
            ++j;
        }
    }
    // The earlier spread is stopped first, so that two do not move the same slots at once.
    stopSpread();
    spread_ = startSequence(showAnimation());
}

// Player 0 or 1 is an index into the table's opponents, not a seat number. Any other value keeps
// the opponent chosen before.
void CardSwap::pickOpponent(int player) {
    const GameData* table = table_->table.get();
    if ((player == 0 || player == 1) && table != nullptr) {
        bot = table->playerManagers[at(player)];
    }
    Bot* seat = opponent();
    // Points into the opponent's real hand, so edits through botHand change what that seat can
    // play.
    botHand = seat == nullptr ? nullptr : &seat->myHand;
    name_ = seat == nullptr ? std::string{} : seat->playerName;
}

Bot* CardSwap::opponent() const {
    return bot == nullptr ? nullptr : bot->getComponent<Bot>();
}

Sequence CardSwap::StartCardSwap(int player, int cards) {
    ResetCardList();
    co_await SwapCards(player, cards);
}

// Changes no cards itself after the setup: each frame it looks at the flags and the count that the
// tap handlers update, and it closes the panel once enough cards were given.
Sequence CardSwap::SwapCards(int player, int cards) {
    cardstoSwap = cards;
    pickOpponent(player);
    if (botHand == nullptr || !table_->user) {
        Log::line("Exception : no opponent to exchange with");
        co_return;
    }
    playerLeads_ = true;
    shuffleBotCards();
    setShown(cardListPanel, true);
    canPlay = false;
    gaveCards = 0;
    canSelect = true;
    canGive = false;
    // The line changes only with the phase, so waiting for the player costs nothing per frame.
    const std::string selectLine = "Select a card from " + name_;
    const std::string giveLine = "Give a card to " + name_;
    // Neither value can occur as a phase or a count, so both lines are written on the first pass.
    int shownPhase = -1;
    int shownCard = -1;
    while (gaveCards < cards) {
        const int phase = canSelect ? 0 : 1;
        if (phase != shownPhase) {
            setInfo(phase == 0 ? selectLine : giveLine);
            shownPhase = phase;
        }
        if (gaveCards != shownCard) {
            showProgress();
            shownCard = gaveCards;
        }
        co_await nextFrame();
    }
    co_await closePanel();
}

// First half of the player's exchange: remembers and uncovers the tapped panel slot, then waits
// for a hand card.
void CardSwap::OnSelectCard(int i) {
    if (canPlay || (canGive && !canSelect)) {
        return;
    }
    // Only the exchange the player leads takes the player's pulls, and only when one is due.
    // A slot the layout left empty has no card to pull, and giving back for it would reach it.
    if (!playerLeads_ || !canSelect || slotValue(i).isNone()) {
        return;
    }
    selectedCardsValue.push_back(i);
    Log::line("Clicked on Card: " + std::to_string(i));
    Log::line("Maped Card is: " + std::to_string(cardMap[at(i)]));
    showSlot(i, slotValue(i), true);
    // Swapping both flags blocks a second pull until OnGiveCard has finished this one.
    canGive = true;
    canSelect = false;
}

// Second half of the player's exchange: i is a slot of the player's hand, while the card pulled
// earlier is found through the remembered panel slot.
void CardSwap::OnGiveCard(int i) {
    if (canPlay || (canSelect && !canGive) || selectedCardsValue.empty()) {
        return;
    }
    User* user = table_->user.get();
    if (!playerLeads_ || !canGive || user == nullptr || user->slotValue(i).isNone()) {
        return;
    }
    const int a = selectedCardsValue.back();
    selectedCardsValue.pop_back();
    gaveCards += 1;
    // Both cards are read before either slot is overwritten, otherwise one of them would be lost.
    const CardValue given = user->slotValue(i);
    const CardValue taken = slotValue(a);
    if (auto* card = cardList[at(a)]->getComponent<Card>()) {
        card->cardValue = given;
    }
    exchangeInHand(*user, i, given, taken);
    RoundHistory::noteExchangedPair(taken, given);
    if (const Bot* seat = opponent()) {
        // The seat that pulls comes first, here the player's seat 3, then the other seat, the
        // pulled card and the returned one. giveBack keeps the same order.
        table_->noteExchange({3, seat->playerID, taken, given});
    }
    startSequence(showAnimation(*cardList[at(a)], *user->cardObjects[at(i)]));
    // If rank 14 of suit 2 was pulled and rank 8 of suit 1 given, the opponent's second list loses
    // 14 and its first list gains 8.
    replaceRank((*botHand)[at(taken.suit - 1)], taken.rank);
    (*botHand)[at(given.suit - 1)].push_back(given.rank);
    if (gaveCards < cardstoSwap) {
        // With another pull to come, the panel is mixed again so the player cannot tell where the
        // card just given lies.
        shuffleBotCards();
    } else {
        showSlot(a, given, false);
    }
    canGive = false;
    canSelect = true;
}

Sequence CardSwap::AutoSwapCards(int player, int cards) {
    cardstoSwap = cards;
    pickOpponent(player);
    if (botHand == nullptr || !table_->user) {
        Log::line("Exception : no opponent to exchange with");
        co_return;
    }
    // Makes both tap handlers ignore the player for this exchange, since canSelect and canGive are
    // also used by the opponent's steps.
    playerLeads_ = false;
    shuffleBotCards();
    // Said from the first frame: the player's seat is about to give cards.
    setInfo(name_ + " pulls " +
            (cards == 1 ? std::string("a card") : std::to_string(cards) + " cards") + " from you");
    setShown(cardListPanel, true);
    setPanelSlotsPressable(false);
    canPlay = false;
    gaveCards = 0;
    showProgress();
    co_await wait(kBotStepSeconds);
    canSelect = true;
    canGive = false;
    Random& random = services().random();
    while (gaveCards < cards) {
        showProgress();
        setInfo(name_ + " selecting a card from you");
        // The number is a slot of the player's hand, not of the panel.
        BotSelectCard(random.range(0, kSlots));
        co_await wait(kBotStepSeconds);
        setInfo(name_ + " giving you a card");
        // Waited for because an Expert opponent may take time to choose. The count goes up inside,
        // and that ends the loop.
        co_await botReturnCard();
        co_await wait(kBotStepSeconds);
    }
    co_await closePanel();
}

void CardSwap::BotSelectCard(int i) {
    if (table_->user && validSlot(i) && i < static_cast<int>(table_->user->cardObjects.size())) {
        tint(table_->user->cardObjects[at(i)], kPulledTint);
    }
    // The slot is kept even when it could not be tinted. giveBack looks up its card and stops if
    // there is none.
    selectedCardsValue.push_back(i);
    canSelect = false;
    canGive = true;
}

// Gives back the card on panel slot i if the rules allow it. False means nothing was changed.
bool CardSwap::BotGiveCard(int i) {
    if (!validSlot(i) || !BotStrategy::isGivable(slotValue(i), trump())) {
        return false;
    }
    giveBack(i);
    return true;
}

Sequence CardSwap::botReturnCard() {
    const Bot* seat = opponent();
    if (seat == nullptr) {
        co_return;
    }
    int slot = ruleReturnSlot(*seat);
    // The rule draws its card either way, so an Expert opponent leaves the game's dice alone.
    if (table_->expertPlays(seat->playerID) && !selectedCardsValue.empty() && table_->user) {
        // Starts as the rule's own card. Whatever it holds after the wait is looked up on the
        // panel, because the exchange works by slot.
        CardValue chosen = slotValue(slot);
        co_await table_->expert->chooseReturn(
            *seat, table_->user->slotValue(selectedCardsValue.back()), chosen);
        slot = slotOf(chosen);
    }
    if (validSlot(slot)) {
        giveBack(slot);
    } else {
        Log::line("Exception : the opponent's lowest card is on no slot");
        // Counted even though no card moved, so the loop in AutoSwapCards still comes to an end.
        gaveCards += 1;
    }
}

// Redraws until a slot holds a givable card, which makes each such slot equally likely. The check
// on the hand guards the loop, so the panel has to show that same hand.
int CardSwap::ruleReturnSlot(const Bot& seat) {
    if (!seat.hasGivableCard(trump())) {
        // Nothing the rule allows: drawing slots would never end, so the lowest card goes.
        return slotOf(seat.lowestCard());
    }
    Random& random = services().random();
    int slot = random.range(0, kSlots);
    while (!BotStrategy::isGivable(slotValue(slot), trump())) {
        slot = random.range(0, kSlots);
    }
    return slot;
}

// Mirror of OnGiveCard for an exchange led by an opponent: i is the panel slot of the card going
// to the player, and index is the hand slot it was pulled from.
void CardSwap::giveBack(int i) {
    User* user = table_->user.get();
    // Raised before the checks, so an exchange that fails still counts towards the loop's end.
    gaveCards += 1;
    const CardValue offered = slotValue(i);
    const int index = selectedCardsValue.empty() ? -1 : selectedCardsValue.back();
    const CardValue pulled = user == nullptr ? CardValue{} : user->slotValue(index);
    if (offered.isNone() || pulled.isNone()) {
        Log::line("Exception : no pulled card to give back for");
        return;
    }
    replaceRank((*botHand)[at(offered.suit - 1)], offered.rank);
    (*botHand)[at(pulled.suit - 1)].push_back(pulled.rank);
    exchangeInHand(*user, index, pulled, offered);
    RoundHistory::noteExchangedPair(pulled, offered);
    if (const Bot* seat = opponent()) {
        table_->noteExchange({seat->playerID, 3, pulled, offered});
    }
    if (auto* card = cardList[at(i)]->getComponent<Card>()) {
        card->cardValue = pulled;
    }
    startSequence(showAnimation(*cardList[at(i)], *user->cardObjects[at(index)]));
    // White takes the pulled mark off again, since the slot now holds the returned card.
    tint(user->cardObjects[at(index)], Color::white());
    selectedCardsValue.pop_back();
    // Comes after both hand lists are updated, so the new layout includes the pulled card.
    shuffleBotCards();
    canGive = false;
    canSelect = true;
}

Sequence CardSwap::closePanel() {
    // With both flags down, no pull or give is accepted during the closing pause.
    canSelect = false;
    canGive = false;
    setInfo("Done");
    co_await wait(kDoneSeconds);
    setShown(cardListPanel, false);
    // The hand stays locked until the round sequence has run every exchange and opens it.
    playerLeads_ = false;
    if (table_->user) {
        table_->user->View();
    }
}

// Plays only the animation and keeps the player's taps out. No hand is changed in this method.
Sequence CardSwap::SwapCardBetnBots(int cards) {
    canSelect = false;
    canPlay = false;
    canGive = false;
    co_await showAnimation(cards);
}

// Gives no card for an index out of range, an empty slot or one without a Card. Callers test for
// that before they index cardList directly.
CardValue CardSwap::slotValue(int i) const {
    if (!validSlot(i) || cardList[at(i)] == nullptr) {
        return {};
    }
    const auto* card = cardList[at(i)]->getComponent<Card>();
    return card == nullptr ? CardValue{} : card->cardValue;
}

// Returns the first matching slot, or -1, which botReturnCard turns away through validSlot.
int CardSwap::slotOf(CardValue card) const {
    for (int i = 0; i < kSlots; ++i) {
        if (slotValue(i) == card) {
            return i;
        }
    }
    return -1;
}

int CardSwap::trump() const {
    // Without a table this is 0, which matches no suit, so only the rank limit then decides what
    // is givable.
    return !table_->table ? 0 : table_->table->trumpSuit;
}

void CardSwap::showSlot(int i, CardValue value, bool faceUp) const {
    GameObject* slot = validSlot(i) ? cardList[at(i)] : nullptr;
    auto* card = slot == nullptr ? nullptr : slot->getComponent<Card>();
    if (card != nullptr) {
        card->cardValue = value;
        card->isFaceUp = faceUp;
        // The value and the side must be set before the view is refreshed.
        card->viewCard(table_->cards.get());
    }
}

void CardSwap::setPanelSlotsPressable(bool state) const {
    for (GameObject* slot : cardList) {
        auto* button = slot == nullptr ? nullptr : slot->getComponent<Button>();
        if (button != nullptr) {
            button->setInteractable(state);
        }
    }
}

void CardSwap::showProgress() const {
    if (progress != nullptr) {
        // Shows the exchange in progress, not the finished ones: for two cards, counts 0 and 1
        // give "1 of 2" and "2 of 2", and count 2 stays at "2 of 2". The inner max keeps the upper
        // bound from falling below 1, which clamp requires.
        const int card = std::clamp(gaveCards + 1, 1, std::max(cardstoSwap, 1));
        progress->setText(std::to_string(card) + " of " + std::to_string(cardstoSwap));
    }
}

void CardSwap::setInfo(const std::string& text) const {
    if (info != nullptr) {
        info->setText(text);
    }
}

void CardSwap::remapReferences(const ObjectMap& map) {
    map.remapInPlace(cardListPanel);
    map.remapInPlace(info);
    map.remapInPlace(progress);
    // Taken by reference so that the array entry itself is redirected. botHand is not remapped, as
    // pickOpponent sets it at the start of an exchange.
    for (GameObject*& slot : cardList) {
        map.remapInPlace(slot);
    }
    map.remapInPlace(bot);
}

}  // namespace th
