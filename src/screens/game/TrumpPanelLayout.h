// The trump panel with its five buttons and the trump symbol on the table.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/Picture.h"
#include "platform/Vec3.h"

namespace th {

class GameObject;
class PlayersContext;
class TrumpSelection;

class TrumpPanelLayout {
  public:
    // Adds TrumpSelection to the table controller's object and builds under `table` (the middle
    // of the table, the symbol's parent) the hidden panel "TrumpPanel" with "TrumpTitle" and
    // "TrumpButton1".."TrumpButton5" (Clubs, Diamonds, Hearts, Spades, and "let the next two
    // cards decide" with its "DeferCaption"), and the hidden symbol "TrumpSuitImage" resting at
    // symbolPlace. sprites: the four suit symbols and the deferral symbol.
    static TrumpSelection& build(GameObject& controller, GameObject& table, Vec3 symbolPlace,
                                 const std::array<PictureRef, 5>& sprites,
                                 std::shared_ptr<PlayersContext> players);

    [[nodiscard]] static std::string buttonName(int suit);
};

}  // namespace th
