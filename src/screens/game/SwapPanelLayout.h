// The exchange panel: the opponent's ten cards face down and the instruction line.
#pragma once

#include <memory>
#include <string>

namespace th {

class CardSwap;
class GameObject;
class PlayersContext;

class SwapPanelLayout {
  public:
    static constexpr int kSlots = 10;

    // Adds CardSwap to `holder` and builds under `parent`, centred on it, the hidden panel
    // "SwapPanel" with its line "SwapInfo" and the slots "SwapSlot0".."SwapSlot9" (each an
    // Image, a Card and a Button that pulls the card).
    static CardSwap& build(GameObject& holder, GameObject& parent,
                           std::shared_ptr<PlayersContext> table);

    [[nodiscard]] static std::string slotName(int index);
};

}  // namespace th
