// The target cards' flight to the seats at the start of every round.
#include "table/SetupGame.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/Image.h"
#include "table/GameData.h"
#include "table/TableContext.h"

namespace th {
namespace {

// Shows each seat its target for the round: init() creates three cards, gives them the pictures
// matching the targets, awaits showAnimation() and then destroys them. The cards are shared
// through uIObjects, so showAnimation() needs init() to have filled it first.
constexpr float kFlightSeconds = 0.5F;
// Counted from the start of the flights, so it must stay longer than kFlightSeconds, or init()
// would destroy cards still moving. As set, they rest about 1.5 seconds.
constexpr double kHoldSeconds = 2.0;
constexpr float kSeatTurnDegrees = 45.0F;

}  // namespace

SetupGame::SetupGame(std::shared_ptr<TableContext> table) : table_(std::move(table)) {}

void SetupGame::awake() {
    table_->setup.fill(*this);
}

void SetupGame::onDestroy() {
    table_->setup.release(*this);
}

void SetupGame::remapReferences(const ObjectMap& map) {
    for (GameObject*& card : uIObjects) {
        map.remapInPlace(card);
    }
}

PictureRef SetupGame::spriteFor(int target) const {
    switch (target) {
        case 5:
            return sprites[0];
        case 3:
            return sprites[1];
        case 2:
            return sprites[2];
        default:
            return nullptr;
    }
}

Sequence SetupGame::init() {
    GameData& table = *table_->table;
    for (std::size_t i = 0; i < uIObjects.size(); ++i) {
        GameObject& card = table.createCard();
        // A target without a picture leaves the new card's image as it was.
        if (PictureRef picture = spriteFor(GameData::tricksRequired[i])) {
            if (auto* image = card.getComponent<Image>()) {
                image->setPicture(std::move(picture));
            }
        }
        uIObjects[i] = &card;
    }
    uIObjects[0]->setRotationZ(kSeatTurnDegrees);
    uIObjects[1]->setRotationZ(-kSeatTurnDegrees);
    co_await showAnimation();
    for (GameObject*& card : uIObjects) {
        engine().destroy(*card);
        // Clears the slot so that no pointer to a destroyed card stays behind.
        card = nullptr;
    }
}

Sequence SetupGame::showAnimation() {
    const GameData& table = *table_->table;
    for (std::size_t i = 0; i < uIObjects.size(); ++i) {
        const Vec3 spot = table.spotOf(static_cast<int>(i) + 1);
        GameObject& card = *uIObjects[i];
        // Started without being awaited, so the three cards fly together.
        startSequence(table_->slideCard(card, card.worldPosition(), spot, kFlightSeconds));
    }
    co_await wait(kHoldSeconds);
}

}  // namespace th
