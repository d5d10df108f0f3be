// The "Claim" button: shown at the player's turn when the rest of the round is settled whatever
// the unseen cards and however they are played; a tap plays the rest out at once, face up.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "platform/Component.h"
#include "players/ClaimProof.h"

namespace th {

class GameObject;
class User;

// Sits on the table's controller. The proof reads the player's own record only, so the button
// tells the player nothing the cards seen do not. A claimed round is played to its end by the
// table's own steps, on a fast clock: the tricks, the record kept of the round and the
// settlement are those of a round played out.
class TableClaim final : public Cloneable<TableClaim> {
  public:
    // The table's clock while a claimed round plays out.
    static constexpr double kPlayOutRate = 12.0;
    static constexpr int kPlayerSeat = 3;

    // Set by the screen's layout.
    GameObject* button = nullptr;
    User* user = nullptr;

    // The button's press.
    void OnClickClaim();
    // The tricks each seat takes of those left, proven at this turn; none when not proven.
    [[nodiscard]] const std::optional<std::array<int, 3>>& proven() const { return proven_; }
    // The round has been claimed and is playing out.
    [[nodiscard]] bool claimed() const { return claimed_; }

    void remapReferences(const ObjectMap& map) override;

  protected:
    void awake() override;
    void update() override;

  private:
    void proveAtTurn();
    void playOut();
    void show(bool shown) const;

    ClaimProof proof_;
    std::optional<std::array<int, 3>> proven_;
    std::size_t provenAtHand_ = 0;  // the hand's size when the proof was made; 0 for none
    bool claimed_ = false;
    bool paceRestored_ = false;
};

}  // namespace th
