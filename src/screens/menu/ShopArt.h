// The shop's tile pictures: each article drawn at the size its tile shows it.
#pragma once

#include "platform/Picture.h"

namespace th {

class ShopArt {
  public:
    static constexpr int kFaceTileWidth = 280;
    static constexpr int kFaceTileHeight = 190;
    static constexpr int kBackWidth = 130;
    static constexpr int kBackHeight = 182;
    static constexpr int kBackgroundWidth = 200;
    static constexpr int kBackgroundHeight = 112;
    static constexpr int kClothWidth = 230;
    static constexpr int kClothHeight = 130;

    // Four cards of the set fanned out, one of each suit, so its colours and indices show.
    [[nodiscard]] static PictureRef faceSet(int set);
    [[nodiscard]] static PictureRef back(int id);
    [[nodiscard]] static PictureRef background(int id);
    [[nodiscard]] static PictureRef cloth(int id);
    // A white ring around a round avatar, tinted when it is the chosen one.
    [[nodiscard]] static PictureRef ring(int size, int thickness);
    // One white pixel, stretched behind a tile's picture as its frame (tinted when chosen).
    [[nodiscard]] static PictureRef white();
};

}  // namespace th
