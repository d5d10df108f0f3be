// Keeps an opponent's fan of face-down cards as large as its hand.
#include "screens/game/OpponentHandFan.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "players/Bot.h"
#include "players/PlayersContext.h"
#include "players/TableClaim.h"
#include "shell/CardModel.h"
#include "table/GameData.h"

namespace th {
namespace {

// Watches the bot's card count and whether the round has been claimed, and lays the fan again when
// either changes. The card objects are made once by the layout; this code shows, hides, moves and
// turns them instead of creating more. After a claim, laying also puts the held cards' faces on
// the pictures.
constexpr float kStepDegrees = 9.0F;
// The cards turn about a point this far below their middles, like a hand held in a fist.
constexpr float kRadius = 48.0F;
constexpr float kRadiansPerDegree = 3.14159265F / 180.0F;

}  // namespace

OpponentHandFan::OpponentHandFan(std::shared_ptr<PlayersContext> table)
    : table_(std::move(table)) {}

void OpponentHandFan::remapReferences(const ObjectMap& map) {
    map.remapInPlace(bot);
    for (GameObject*& card : cards) {
        map.remapInPlace(card);
    }
}

void OpponentHandFan::update() {
    // Without a bot the fan is empty, and a count above the ten card objects is cut to 10 so that
    // the array is not overrun.
    const int count = bot == nullptr ? 0 : std::clamp(bot->cardCount(), 0, kCards);
    const bool claimed = roundClaimed();
    // shown_ starts at -1, which no clamped count can equal, so the first update lays the fan even
    // for an empty hand.
    if (count != shown_ || claimed != faceUp_) {
        faceUp_ = claimed;
        lay(count);
    }
}

bool OpponentHandFan::roundClaimed() const {
    const TableClaim* claim = table_->table ? table_->table->getComponent<TableClaim>() : nullptr;
    return claim != nullptr && claim->claimed();
}

void OpponentHandFan::showFaces(int count) const {
    // A claimed round lays the opponents' cards open while they fall.
    const std::vector<CardValue> held = bot->cards();
    // The loop stops at the shorter of the shown count and the held cards, since the count was
    // clamped and read separately.
    for (int i = 0; i < count && i < static_cast<int>(held.size()); ++i) {
        GameObject* card = cards[static_cast<std::size_t>(i)];
        Image* image = card == nullptr ? nullptr : card->getComponent<Image>();
        if (image != nullptr && table_->cards) {
            const CardValue c = held[static_cast<std::size_t>(i)];
            image->setPicture(table_->cards->getCardFace(c.suit, c.rank));
        }
    }
}

void OpponentHandFan::lay(int count) {
    shown_ = count;
    // Four cards give a middle of 1.5 and angles of 13.5, 4.5, -4.5 and -13.5 degrees; a single
    // card stands upright at 0.
    const float middle = static_cast<float>(count - 1) / 2.0F;
    for (int i = 0; i < kCards; ++i) {
        GameObject* card = cards[static_cast<std::size_t>(i)];
        if (card == nullptr) {
            continue;
        }
        const bool held = i < count;
        card->setActive(held);
        if (held) {
            const float degrees = (middle - static_cast<float>(i)) * kStepDegrees;
            const float radians = degrees * kRadiansPerDegree;
            // Subtracting the radius puts an upright card at the fan's origin. At 13.5 degrees a
            // card moves to about x = -11.2, y = -1.3.
            card->setLocalPosition(
                {-std::sin(radians) * kRadius, std::cos(radians) * kRadius - kRadius, 0.0F});
            card->setRotationZ(degrees);
        }
    }
    // showFaces reads the bot without a check of its own, so the test belongs here.
    if (faceUp_ && bot != nullptr) {
        showFaces(count);
    }
}

}  // namespace th
