// One big labelled picture of all the generated art, for people to review at a glance.
#pragma once

#include "platform/Picture.h"

namespace th {

class AssetSheet {
  public:
    // Every face of every face set at a readable size, then backs, target cards, trump
    // symbols, the chip stack, background and cloth thumbnails, avatars and icons, each with
    // its catalog id and name. Draws anything the catalog has not drawn yet.
    [[nodiscard]] static Picture compose();
};

}  // namespace th
