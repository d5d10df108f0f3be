// The player's only legal card plays itself after a short pause, through the card's own button.
#pragma once

#include <cstddef>

#include "platform/Component.h"
#include "platform/Sequence.h"

namespace th {

class Button;
class User;

// Sits on the table's controller. The store is read as each turn begins, so the switch in the
// settings holds from the next turn on; with it off the table waits for the player's tap.
class ForcedCardPlay final : public Cloneable<ForcedCardPlay> {
  public:
    // Long enough to see the card go, short enough not to feel like waiting.
    static constexpr double kPauseSeconds = 0.5;

    User* user = nullptr;  // set by the screen's layout

    // The one hand slot the player may press now; null when there is a choice or no turn.
    [[nodiscard]] Button* forcedSlot() const;

    void remapReferences(const ObjectMap& map) override;

  protected:
    void update() override;

  private:
    Sequence playAfterPause(std::size_t turn);
    // The hand shrinks by one card a turn: it tells one of the player's turns from the next.
    [[nodiscard]] std::size_t cardsInHand() const;

    std::size_t lookedAt_ = 0;  // the hand's size at the turn last looked at; 0 for none
    bool waiting_ = false;
};

}  // namespace th
