// An opponent's seat at the side of the table: picture, name and turn light.
#pragma once

#include <functional>
#include <string>

#include "platform/Picture.h"

namespace th {

class Bot;
class GameObject;

class OpponentSeatLayout {
  public:
    // Adds a Bot to `seat` (playerID 1 or 2) and builds as its children "Seat<N>Turn" (hidden,
    // a light behind the picture), "Seat<N>Picture" and "Seat<N>Name" below it. avatars looks
    // up the pictures by avatar number.
    static Bot& build(GameObject& seat, int playerID, std::function<PictureRef(int)> avatars = {});

    [[nodiscard]] static std::string partName(int playerID, const std::string& part);
};

}  // namespace th
