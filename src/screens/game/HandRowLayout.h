// The player's seat at the foot of the table: picture, name, coins, turn light and the hand row.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Picture.h"

namespace th {

class GameObject;
class PlayersContext;
class User;

class HandRowLayout {
  public:
    static constexpr int kSlots = 10;
    static constexpr float kCardWidth = 132.0F;
    static constexpr float kCardHeight = 185.0F;
    static constexpr float kSlotSpacing = 96.0F;

    // Adds the User to `seat` and builds, as its children around the seat's origin, the hand
    // row "HandSlot0".."HandSlot9" (centred, each an Image, a Card and a Button that plays the
    // card or, during an exchange, gives it back), and to its left "PlayerPicture",
    // "PlayerTurn" (hidden), "PlayerName" and "PlayerCoins". avatars looks up the pictures.
    static User& build(GameObject& seat, const std::shared_ptr<PlayersContext>& table,
                       std::function<PictureRef(int)> avatars = {});

    [[nodiscard]] static std::string slotName(int index);
};

}  // namespace th
