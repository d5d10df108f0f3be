// The icon a board row shows for an achievement or quest, chosen by what moves it.
#pragma once

#include "platform/Picture.h"

namespace th {

class RewardRowArt {
  public:
    // The picture of an id of the game's achievements and quests; a trophy for any other.
    [[nodiscard]] static PictureRef icon(int id);
};

}  // namespace th
