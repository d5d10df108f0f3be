// Friendly portrait avatars: the player's four to choose from, then the opponents' faces.
#pragma once

#include <string_view>

#include "platform/Picture.h"

namespace th {

class AvatarPainter {
  public:
    static constexpr int size = 256;
    // Ids 0..3 are the player's choices; 4 and up are drawn for the computer opponents.
    static constexpr int playerCount = 4;
    static constexpr int count = 16;

    [[nodiscard]] static Picture paint(int id);
    [[nodiscard]] static std::string_view name(int id);
};

}  // namespace th
