// The player's built-in picture by the stored "DP"; the gallery picture is not shown yet.
#pragma once

#include "platform/Picture.h"

namespace th {

class AvatarPicture {
  public:
    static constexpr int kBuiltIn = 4;

    // Avatar 0 to 3 as stored; any other value shows avatar 0.
    [[nodiscard]] static PictureRef player();
    [[nodiscard]] static PictureRef byNumber(int dp);
};

}  // namespace th
