// One tile of the avatar picker.
#pragma once

#include "platform/Component.h"

namespace th {

class UserDP;

class AvatarItem final : public Cloneable<AvatarItem> {
  public:
    int id = 0;  // the avatar number of the tile
    // The avatars that made the tile.
    UserDP* avatars = nullptr;

    // Chooses this avatar; the picker's tint follows at once.
    void onClick();
};

}  // namespace th
