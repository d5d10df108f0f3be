// The exchange's motions: the spread of the opponent's cards, two cards crossing, the opponents'
// flights.
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "players/CardSwap.h"
#include "players/PlayersContext.h"
#include "shell/Card.h"
#include "shell/MoveObject.h"
#include "table/GameData.h"

namespace th {
namespace {

// Plays the visible moves of a card exchange as sequences driven by the screen's mover. The
// opening spread starts a slide for each panel slot and keeps the handles, so stopSpread can cut
// it short and put the slots back at homes_. The two swap motions leave the real objects where
// they are: they fly throwaway copies between two positions and destroy them once both have
// landed. Without a mover the motions end with nothing moved.
constexpr double kSpreadPauseSeconds = 0.5;
constexpr float kSpreadSeconds = 0.7F;
constexpr float kCrossSeconds = 0.4F;
constexpr float kFlightSeconds = 0.8F;
constexpr int kMiddleSlot = 4;

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// A stand-in that only moves: its button must not act for the card it pictures.
GameObject& copyAt(Engine& engine, const GameObject& original, GameObject* parent, Vec3 where) {
    // The world position is set after the copy has its parent, so the parent's own place does not
    // shift the starting point.
    GameObject& copy = engine.instantiate(original, parent);
    copy.setWorldPosition(where);
    if (auto* button = copy.getComponent<Button>()) {
        button->setInteractable(false);
    }
    return copy;
}

void setPictureShown(GameObject& object, bool shown) {
    if (auto* image = object.getComponent<Image>()) {
        image->setEnabled(shown);
    }
}

void redraw(GameObject& object, CardModel* pictures) {
    if (auto* card = object.getComponent<Card>()) {
        card->viewCard(pictures);
    }
}

void showBack(GameObject& object, CardModel* pictures) {
    if (auto* card = object.getComponent<Card>()) {
        card->isFaceUp = false;
        card->viewCard(pictures);
    } else {
        setPictureShown(object, true);
    }
}

}  // namespace

void CardSwap::stopSpread() {
    // The spread goes first because it is what starts the slides. A slide left running would carry
    // its card away from the home position restored below.
    stopSequence(spread_);
    for (std::size_t k = 0; k < cardList.size(); ++k) {
        stopSequence(slides_[k]);
        if (cardList[k] != nullptr) {
            cardList[k]->setLocalPosition(homes_[k]);
        }
    }
}

Sequence CardSwap::showAnimation() {
    co_await wait(kSpreadPauseSeconds);
    if (cardList[at(kMiddleSlot)] == nullptr) {
        co_return;
    }
    // Read once, before any slide starts, since the middle slot is itself one of the cards that
    // slide.
    const Vec3 from = cardList[at(kMiddleSlot)]->worldPosition();
    for (int i = 0; i <= kMiddleSlot; ++i) {
        // Works inward from both ends: slots 9 and 0, then 8 and 1, down to 5 and 4. The slides
        // are started but not awaited, so they overlap and can be stopped only through slides_.
        for (int slot : {kSlots - 1 - i, i}) {
            if (cardList[at(slot)] != nullptr) {
                slides_[at(slot)] = startSequence(shuffleAnimation(*cardList[at(slot)], from));
            }
        }
    }
}

Sequence CardSwap::shuffleAnimation(GameObject& card, Vec3 start) {
    // Without the screen's mover the card simply stays on its slot.
    if (!table_->mover) {
        co_return;
    }
    // The target is wherever the card stands when this line runs, so it must already rest on its
    // slot; a card caught in mid-slide would end at that point instead.
    co_await table_->mover->Translation(card, start, card.worldPosition(), kSpreadSeconds,
                                        MoveType::Time);
}

Sequence CardSwap::showAnimation(GameObject& start, GameObject& end) {
    if (!table_->mover) {
        co_return;
    }
    const Vec3 a = start.worldPosition();
    const Vec3 b = end.worldPosition();
    GameObject& startCopy = copyAt(engine(), start, start.parent(), a);
    GameObject& endCopy = copyAt(engine(), end, start.parent(), b);
    // The copies keep the old pictures; the originals wait unseen for the new ones.
    setPictureShown(start, false);
    setPictureShown(end, false);
    // Started without waiting, so both copies cross in the same 0.4 seconds. Both moves are
    // awaited before the copies they act on are destroyed.
    const SequenceHandle there =
        startSequence(table_->mover->TranslateTo(startCopy, b, kCrossSeconds, MoveType::Time));
    co_await table_->mover->TranslateTo(endCopy, a, kCrossSeconds, MoveType::Time);
    co_await there;
    redraw(start, table_->cards.get());
    redraw(end, table_->cards.get());
    engine().destroy(startCopy);
    engine().destroy(endCopy);
}

Sequence CardSwap::showAnimation(int cards) {
    const GameData* table = table_->table.get();
    if (table == nullptr || !table_->mover || table->playerDummyCards[0] == nullptr ||
        table->playerDummyCards[1] == nullptr) {
        co_return;
    }
    GameObject& start = *table->playerDummyCards[0];
    GameObject& end = *table->playerDummyCards[1];
    GameObject* canvas = engine().find("Main Canvas");
    if (canvas == nullptr) {
        canvas = start.parent();
    }
    for (int n = 0; n < cards; ++n) {
        const Vec3 a = start.worldPosition();
        const Vec3 b = end.worldPosition();
        // The copy of the end pile starts at the start pile and flies to the end, and the other
        // does the reverse. Each pair lands before the next leaves, so 3 cards take about 3 * 0.8
        // = 2.4 seconds.
        GameObject& toEnd = copyAt(engine(), end, canvas, a);
        showBack(toEnd, table_->cards.get());
        const SequenceHandle there =
            startSequence(table_->mover->TranslateTo(toEnd, b, kFlightSeconds, MoveType::Time));
        GameObject& toStart = copyAt(engine(), start, canvas, b);
        showBack(toStart, table_->cards.get());
        co_await table_->mover->TranslateTo(toStart, a, kFlightSeconds, MoveType::Time);
        co_await there;
        engine().destroy(toEnd);
        engine().destroy(toStart);
    }
}

}  // namespace th
