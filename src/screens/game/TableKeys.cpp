// Keys and hover at the table: what may be chosen now, the highlight over it, the lifted card.
#include "screens/game/TableKeys.h"

#include <algorithm>
#include <utility>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/HitTest.h"
#include "platform/KeyboardFocus.h"
#include "players/CardSwap.h"
#include "players/PlayersContext.h"
#include "players/TrumpSelection.h"
#include "players/User.h"
#include "screens/game/LastTrickView.h"
#include "shell/WindowManager.h"
#include "table/GameData.h"

namespace th {
namespace {

constexpr int kPlayerSeat = 3;

bool pressable(const GameObject* object) {
    const auto* button = object == nullptr ? nullptr : object->getComponent<Button>();
    return button != nullptr && button->interactable() && object->activeInHierarchy();
}

bool pressedThisFrame(const InputState& input, std::initializer_list<Key> keys) {
    return std::any_of(keys.begin(), keys.end(),
                       [&](Key k) { return input.keyPressedThisFrame(k); });
}

}  // namespace

TableKeys::TableKeys(std::shared_ptr<PlayersContext> table) : table_(std::move(table)) {}

TableKeys::Choice TableKeys::choice() const {
    if (quit != nullptr && quit->questionShown()) {
        return Choice::Quit;
    }
    if (lastTrick != nullptr && lastTrick->isOpen()) {
        return Choice::None;
    }
    if (trump != nullptr && trump->panelShown()) {
        return Choice::Trump;
    }
    const bool exchanging = swap != nullptr && !swap->canPlay;
    if (exchanging) {
        if (!swap->playerLeads() || swap->cardListPanel == nullptr ||
            !swap->cardListPanel->activeInHierarchy()) {
            return Choice::None;
        }
        if (swap->canSelect) {
            return Choice::Pull;
        }
        return swap->canGive ? Choice::Give : Choice::None;
    }
    const GameData* table = table_->table.get();
    if (user != nullptr && table != nullptr && table->playerToMove == kPlayerSeat) {
        return Choice::Play;
    }
    return Choice::None;
}

GameObject* TableKeys::highlighted() const {
    const bool shown = (highlight != nullptr && highlight->activeSelf()) ||
                       (quitHighlight != nullptr && quitHighlight->activeSelf());
    return shown ? target_ : nullptr;
}

void TableKeys::update() {
    // The quit question stops the clock; the table waits under it.
    Choice c = choice();
    if (c != Choice::Quit && engine().time().timeScale() <= 0.0) {
        c = Choice::None;
    }
    // Tab has put its frame on a button: Enter is that button's until an arrow comes back here.
    if (buttons != nullptr && buttons->highlightShown()) {
        c = Choice::None;
    }
    gather(c);
    follow(c);
    hover(c);
    if (count_ == 0) {
        placeHighlight(nullptr);
        return;
    }
    moveByKeys();
    GameObject* chosen = choices_[static_cast<std::size_t>(index_)];
    target_ = chosen;
    const InputState& input = engine().input();
    if (pressedThisFrame(input, {Key::Enter, Key::Space})) {
        // The same press a tap gives, through the object's own button and its guards.
        placeHighlight(nullptr);
        if (auto* button = chosen->getComponent<Button>()) {
            button->press();
        }
        return;
    }
    placeHighlight(chosen);
}

void TableKeys::gather(Choice c) {
    count_ = 0;
    switch (c) {
        case Choice::Trump:
            for (GameObject* button : trump->suiteSymbols) {
                if (pressable(button) && count_ < kMostChoices) {
                    choices_[count_++] = button;
                }
            }
            break;
        case Choice::Pull:
            for (int i = 0; i < CardSwap::kSlots; ++i) {
                GameObject* slot = swap->cardList[static_cast<std::size_t>(i)];
                if (pressable(slot) && !swap->slotValue(i).isNone()) {
                    choices_[count_++] = slot;
                }
            }
            break;
        case Choice::Give:
            addHandSlots(false);
            break;
        case Choice::Play:
            addHandSlots(true);
            break;
        case Choice::Quit:
            for (GameObject* answer : {quitYes, quitNo}) {
                if (pressable(answer)) {
                    choices_[count_++] = answer;
                }
            }
            break;
        case Choice::None:
            break;
    }
}

void TableKeys::addHandSlots(bool legalOnly) {
    for (int k = user->leftIndex; k <= user->rightIndex && count_ < kMostChoices; ++k) {
        const CardValue card = user->slotValue(k);
        if (card.isNone() || !pressable(user->cardObjects[static_cast<std::size_t>(k)])) {
            continue;
        }
        if (!legalOnly || user->isValidMove(card)) {
            choices_[count_++] = user->cardObjects[static_cast<std::size_t>(k)];
        }
    }
}

int TableKeys::indexOf(const GameObject* object) const {
    for (std::size_t i = 0; i < count_; ++i) {
        if (choices_[i] == object) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A new kind of choice starts at its first object; the same kind keeps the chosen object if it
// is still offered, or the place it had in the row.
void TableKeys::follow(Choice c) {
    if (c != shownChoice_) {
        shownChoice_ = c;
        // The question starts on its last answer, No: Enter alone never loses the stake.
        index_ = c == Choice::Quit ? static_cast<int>(count_) - 1 : 0;
    } else if (const int kept = indexOf(target_); kept >= 0) {
        index_ = kept;
    }
    index_ = count_ == 0 ? 0 : std::clamp(index_, 0, static_cast<int>(count_) - 1);
    if (count_ == 0) {
        target_ = nullptr;
    }
}

void TableKeys::moveByKeys() {
    const InputState& input = engine().input();
    const int n = static_cast<int>(count_);
    if (input.keyPressedThisFrame(Key::Left)) {
        index_ = (index_ + n - 1) % n;
    }
    if (input.keyPressedThisFrame(Key::Right)) {
        index_ = (index_ + 1) % n;
    }
    if (input.keyPressedThisFrame(Key::Home)) {
        index_ = 0;
    }
    if (input.keyPressedThisFrame(Key::End)) {
        index_ = n - 1;
    }
}

void TableKeys::placeHighlight(GameObject* over) const {
    // The quit question lies over the whole table, so its answers have a frame of their own.
    const bool onQuestion = shownChoice_ == Choice::Quit && quitHighlight != nullptr;
    GameObject* spare = onQuestion ? highlight : quitHighlight;
    if (spare != nullptr && spare->activeSelf()) {
        spare->setActive(false);
    }
    GameObject* frame = onQuestion ? quitHighlight : highlight;
    if (frame == nullptr) {
        return;
    }
    if (over == nullptr) {
        if (frame->activeSelf()) {
            frame->setActive(false);
        }
        return;
    }
    // Panels raised after it would cover it, so it goes back on top of its parent's children.
    const GameObject* parent = frame->parent();
    if (parent != nullptr && frame->siblingIndex() + 1 != parent->childCount()) {
        frame->setAsLastSibling();
    }
    const Vec2 size = over->size() + Vec2{kHighlightMargin, kHighlightMargin};
    if (frame->size() != size) {
        frame->setSize(size);
    }
    if (frame->worldPosition() != over->worldPosition()) {
        frame->setWorldPosition(over->worldPosition());
    }
    if (!frame->activeSelf()) {
        frame->setActive(true);
    }
}

// Only a hand card that a press would use lifts: a legal card on the player's move, any card
// while one is given back.
void TableKeys::hover(Choice c) {
    // Without a pointer (unattended play, keys only) no card lies under it.
    if ((c != Choice::Play && c != Choice::Give) || !engine().input().hoverSeen()) {
        lift(nullptr);
        hoverKnown_ = false;
        return;
    }
    const Vec2 at = engine().input().hoverPosition();
    const bool liftedOffered = lifted_ != nullptr && indexOf(lifted_) >= 0;
    if (hoverKnown_ && at == lastHover_ && (lifted_ == nullptr || liftedOffered)) {
        return;
    }
    hoverKnown_ = true;
    lastHover_ = at;
    const Hit hit = HitTest::at(engine().scene(), at);
    // The card keeps its lift while the pointer is in the strip it rose from, unless another
    // card that may be chosen lies there on top.
    if (liftedOffered &&
        (hit.object == lifted_ ||
         (indexOf(hit.object) < 0 && HitTest::contains(*lifted_, at + Vec2{0.0F, kLift})))) {
        return;
    }
    lift(indexOf(hit.object) >= 0 ? hit.object : nullptr);
}

void TableKeys::lift(GameObject* slot) {
    if (slot == lifted_) {
        return;
    }
    // A lifted slot the hand has since destroyed is gone from its list and is left alone.
    if (lifted_ != nullptr && isHandSlot(lifted_)) {
        Vec3 p = lifted_->localPosition();
        p.y -= kLift;
        lifted_->setLocalPosition(p);
    }
    lifted_ = slot;
    if (slot != nullptr) {
        Vec3 p = slot->localPosition();
        p.y += kLift;
        slot->setLocalPosition(p);
    }
}

bool TableKeys::isHandSlot(const GameObject* object) const {
    return user != nullptr && object != nullptr &&
           std::find(user->cardObjects.begin(), user->cardObjects.end(), object) !=
               user->cardObjects.end();
}

void TableKeys::remapReferences(const ObjectMap& map) {
    user = map.remap(user);
    trump = map.remap(trump);
    swap = map.remap(swap);
    map.remapInPlace(highlight);
    lastTrick = map.remap(lastTrick);
    quit = map.remap(quit);
    map.remapInPlace(quitYes);
    map.remapInPlace(quitNo);
    map.remapInPlace(quitHighlight);
    buttons = map.remap(buttons);
}

}  // namespace th
