// The player's hand row: sorting, shrinking from both ends, legal cards and the "Illegal Move"
// blink.
#include "players/User.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SettingsStore.h"
#include "players/CardSwap.h"
#include "players/PlayersContext.h"
#include "profile/UserProfileManager.h"
#include "shell/Card.h"
#include "table/GameData.h"

namespace th {
namespace {

// Keeps the player's hand and the row of slots that shows it in step. Cards arrive through add and
// are drawn by View; playMove greys the slots that may not be played, and a tap reaches Play,
// which checks the card again against the hand itself. A legal card leaves myHand, the row shrinks
// by one slot and the table takes over the move; an illegal one starts a blinking message. Slot
// leftIndex + k shows myHand[k], so the hand and the two indices must change together.
constexpr int kPlayerSeat = 3;
constexpr int kIllegalMoveSound = 2;
constexpr double kBlinkSeconds = 0.3;
constexpr Color kUnplayableTint{0.6F, 0.6F, 0.6F, 1.0F};
constexpr Color kBlinkColours[2] = {{1.0F, 0.0F, 0.0F, 1.0F}, {0.0F, 0.0F, 1.0F, 1.0F}};

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

}  // namespace

int User::ArrangeCardValues::compare(CardValue a, CardValue b) {
    if (a.suit != b.suit) {
        return a.suit < b.suit ? -1 : 1;
    }
    if (a.rank != b.rank) {
        return a.rank < b.rank ? -1 : 1;
    }
    return 0;
}

User::User(std::shared_ptr<PlayersContext> table) : table_(std::move(table)) {}

bool User::playersMove() const {
    return table_->table && table_->table->playerToMove == kPlayerSeat;
}

void User::awake() {
    table_->user.fill(*this);
    myHand.clear();
    hideCards();
}

void User::start() {
    if (turnStatus != nullptr) {
        turnStatus->setActive(false);
    }
    if (!UserProfileManager::hasStore()) {
        return;
    }
    setDp(UserProfileManager::store().getInt("DP"));
    if (userName != nullptr) {
        userName->setText(UserProfileManager::UserName());
    }
    updateUser();
}

void User::onDestroy() {
    table_->user.release(*this);
}

void User::setDp(int i) {
    if (userImage != nullptr && avatarSprite) {
        userImage->setPicture(avatarSprite(i));
    }
}

void User::updateUser() {
    if (userChip != nullptr && UserProfileManager::hasStore()) {
        userChip->setText("$ " + std::to_string(UserProfileManager::Coins()));
    }
}

void User::add(CardValue card) {
    myHand.push_back(card);
    const int count = static_cast<int>(myHand.size());
    // The row is redrawn only at certain sizes: 5 cards fill slots 2..6 and 8 fill 2..9. A ninth
    // card is just stored, as a row from slot 2 would need slot 10; the tenth opens the full row
    // 0..9.
    if (count >= 5 && count <= 8) {
        leftIndex = 2;
        rightIndex = count + 1;
        View();
    } else if (count == kSlots) {
        leftIndex = 0;
        rightIndex = kSlots - 1;
        View();
    }
}

void User::View() {
    hideCards();
    // Sorting myHand itself, not a copy, keeps its order the same as the slots'.
    std::sort(myHand.begin(), myHand.end(), ArrangeCardValues{});
    for (std::size_t k = 0; k < myHand.size(); ++k) {
        const std::size_t slot = k + at(leftIndex);
        if (slot >= cardObjects.size() || cardObjects[slot] == nullptr) {
            break;
        }
        if (auto* card = cardObjects[slot]->getComponent<Card>()) {
            card->cardValue = myHand[k];
            card->isFaceUp = true;
            card->viewCard(table_->cards.get());
        }
    }
}

void User::hideCards() {
    for (GameObject* slot : cardObjects) {
        if (slot == nullptr || !slot->activeSelf()) {
            continue;
        }
        if (auto* image = slot->getComponent<Image>()) {
            image->setEnabled(false);
        }
    }
}

void User::changeStateCards(bool state) {
    for (int i = leftIndex; i < static_cast<int>(cardObjects.size()); ++i) {
        setSlotPressable(i, state);
    }
}

void User::playMove() {
    const GameData* table = table_->table.get();
    // The leader of a trick may play any card, so the slots stay as they are; Play makes them
    // pressable again after each legal card.
    if (table == nullptr || table->currentTrick.empty()) {
        return;
    }
    const int led = table->currentTrick.front().cardValue.suit;
    bool anyFollows = false;
    for (int i = leftIndex; i < static_cast<int>(cardObjects.size()); ++i) {
        const bool follows = slotInUse(i) && slotValue(i).suit == led;
        setSlotPressable(i, follows);
        anyFollows = anyFollows || follows;
    }
    // With no card of the led suit the loop has disabled every slot it visited, and the player
    // could not move.
    if (!anyFollows) {
        changeStateCards(true);
    }
}

void User::Play(int position) {
    const bool exchanging = table_->swap && !table_->swap->canPlay;
    const int index = position - 1;
    // slotInUse also turns away positions outside the row, and playersMove has made sure of the
    // table dereferenced next.
    if (exchanging || !playersMove() || !slotInUse(index)) {
        return;
    }
    GameData& table = *table_->table;
    GameObject& slot = *cardObjects[at(index)];
    // Card and position are copied first: destroyCard may destroy this very slot, and View gives
    // the remaining slots new cards.
    const CardValue card = slotValue(index);
    const Vec3 from = slot.worldPosition();
    if (isValidMove(card)) {
        table.showMessage(false);
        stopSequence(blink_);
        // The card has to leave myHand before destroyCard, which picks the end to shrink by the
        // number of cards left.
        if (auto held = std::find(myHand.begin(), myHand.end(), card); held != myHand.end()) {
            myHand.erase(held);
        }
        destroyCard();
        changeStateCards(true);
        table.startUserMove(card, from);
    } else {
        table.playSound(kIllegalMoveSound);
        if (table.messageText != nullptr) {
            table.messageText->setText("Illegal Move");
        }
        table.showMessage(true);
        // Without this a second wrong tap would leave two sequences recolouring the same label.
        stopSequence(blink_);
        blink_ = startSequence(blinkMoveStatus());
    }
    if (turnStatus != nullptr) {
        turnStatus->setActive(false);
    }
}

bool User::isValidMove(CardValue card) const {
    const GameData* table = table_->table.get();
    if (table == nullptr || table->currentTrick.empty()) {
        return true;
    }
    const int led = table->currentTrick.front().cardValue.suit;
    if (card.suit == led) {
        return true;
    }
    return std::none_of(myHand.begin(), myHand.end(), [led](CardValue c) { return c.suit == led; });
}

Sequence User::blinkMoveStatus() {
    int i = 1;
    // Checked on each pass, so the blink ends by itself once the turn moves on, and the table read
    // below is known to exist. Blue, index 1, comes first.
    while (playersMove()) {
        if (Label* message = table_->table->messageText) {
            message->setColor(kBlinkColours[i]);
        }
        co_await wait(kBlinkSeconds);
        i = (i + 1) % 2;
    }
}

void User::destroyCard() {
    shrinkRow(myHand.size());
    View();
}

void User::restoreHand(std::vector<CardValue> hand) {
    myHand = std::move(hand);
    leftIndex = 0;
    rightIndex = kSlots - 1;
    // Repeats the shrinking from ten cards down, so cardObjects must still hold all ten slots. For
    // a hand of 7 the counts 9, 8 and 7 move the right end to 8, the left to 1 and the right to 7,
    // leaving slots 1..7.
    for (std::size_t held = kSlots; held > myHand.size(); --held) {
        shrinkRow(held - 1);
    }
    View();
}

void User::shrinkRow(std::size_t count) {
    if (count % 2 == 1) {
        if (slotInUse(rightIndex)) {
            engine().destroy(*cardObjects[at(rightIndex)]);
            // Erasing at the right end shifts no slot still in use.
            cardObjects.erase(cardObjects.begin() + rightIndex);
        }
        --rightIndex;
    } else {
        if (slotInUse(leftIndex)) {
            // Erasing here would shift all the slots after it and break the match between index
            // and button number, so the slot stays in the vector.
            cardObjects[at(leftIndex)]->setActive(false);
        }
        ++leftIndex;
    }
}

CardValue User::slotValue(int index) const {
    if (!slotInUse(index)) {
        return {};
    }
    const auto* card = cardObjects[at(index)]->getComponent<Card>();
    return card == nullptr ? CardValue{} : card->cardValue;
}

bool User::slotPressable(int index) const {
    if (!slotInUse(index)) {
        return false;
    }
    const auto* button = cardObjects[at(index)]->getComponent<Button>();
    return button != nullptr && button->interactable();
}

bool User::slotInUse(int index) const {
    // The bounds are tested before the vector is indexed, so a caller may pass an index outside
    // the row.
    return index >= leftIndex && index <= rightIndex &&
           index < static_cast<int>(cardObjects.size()) && cardObjects[at(index)] != nullptr;
}

void User::setSlotPressable(int index, bool state) const {
    // The index is not checked here: callers stay between leftIndex and the size of cardObjects.
    GameObject* slot = cardObjects[at(index)];
    if (slot == nullptr) {
        return;
    }
    if (auto* button = slot->getComponent<Button>()) {
        button->setInteractable(state);
    }
    // A card that may not be played now is shown greyed.
    if (auto* image = slot->getComponent<Image>()) {
        image->setColor(state ? Color::white() : kUnplayableTint);
    }
}

void User::remapReferences(const ObjectMap& map) {
    for (GameObject*& slot : cardObjects) {
        map.remapInPlace(slot);
    }
    map.remapInPlace(turnStatus);
    map.remapInPlace(userImage);
    map.remapInPlace(userName);
    map.remapInPlace(userChip);
}

}  // namespace th
