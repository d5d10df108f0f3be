// Keeps an opponent's fan of face-down cards as large as its hand.
#include "screens/game/OpponentHandFan.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "players/Bot.h"

namespace th {
namespace {

constexpr float kStepDegrees = 9.0F;
// The cards turn about a point this far below their middles, like a hand held in a fist.
constexpr float kRadius = 48.0F;
constexpr float kRadiansPerDegree = 3.14159265F / 180.0F;

}  // namespace

void OpponentHandFan::remapReferences(const ObjectMap& map) {
    map.remapInPlace(bot);
    for (GameObject*& card : cards) {
        map.remapInPlace(card);
    }
}

void OpponentHandFan::update() {
    const int count = bot == nullptr ? 0 : std::clamp(bot->cardCount(), 0, kCards);
    if (count != shown_) {
        lay(count);
    }
}

void OpponentHandFan::lay(int count) {
    shown_ = count;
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
            card->setLocalPosition(
                {-std::sin(radians) * kRadius, std::cos(radians) * kRadius - kRadius, 0.0F});
            card->setRotationZ(degrees);
        }
    }
}

}  // namespace th
