// The table from the keyboard and under the mouse: a highlight that Left and Right move and Enter
// or Space presses, and the hand card under the pointer lifted.
#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "platform/Component.h"
#include "platform/Vec2.h"

namespace th {

class CardSwap;
class GameObject;
class KeyboardFocus;
class LastTrickView;
class PlayersContext;
class TrumpSelection;
class User;
class WindowManager;

// Offers only what the player may choose at that moment, and presses it the way a tap does, so
// the hand's, the panel's and the exchange's own guards decide as for a tap. Nothing shows while
// the player waits; while the quit question holds the clock the keys answer it.
class TableKeys final : public Cloneable<TableKeys> {
  public:
    explicit TableKeys(std::shared_ptr<PlayersContext> table);
    // What the keys choose among now.
    enum class Choice : std::uint8_t {
        None,
        Trump,  // the trump panel's buttons
        Pull,   // the face-down cards of the exchange the player leads
        Give,   // the hand's cards, to give one back
        Play,   // the hand's legal cards, on the player's move
        Quit,   // the quit question's Yes and No; No first, since Yes loses the stake
    };

    static constexpr float kLift = 18.0F;
    static constexpr float kHighlightMargin = 18.0F;
    static constexpr std::size_t kMostChoices = 10;

    // Set by the screen's layout.
    User* user = nullptr;
    TrumpSelection* trump = nullptr;
    CardSwap* swap = nullptr;
    GameObject* highlight = nullptr;     // a frame, drawn over the chosen object
    LastTrickView* lastTrick = nullptr;  // while it is open the table is only looked at
    WindowManager* quit = nullptr;       // its question takes the keys while it is up
    GameObject* quitYes = nullptr;
    GameObject* quitNo = nullptr;
    GameObject* quitHighlight = nullptr;  // a frame on the question, over its dim
    KeyboardFocus* buttons = nullptr;  // Tab's frame on the buttons; the keys wait while it shows

    [[nodiscard]] Choice choice() const;
    // The object Enter would press now; null when the player may not act.
    [[nodiscard]] GameObject* highlighted() const;
    // The hand card lifted under the pointer; null when none is.
    [[nodiscard]] GameObject* lifted() const { return lifted_; }

    void remapReferences(const ObjectMap& map) override;

  protected:
    void update() override;

  private:
    // The choices of `c` left to right, into choices_.
    void gather(Choice c);
    void addHandSlots(bool legalOnly);
    [[nodiscard]] int indexOf(const GameObject* object) const;
    void follow(Choice c);
    void moveByKeys();
    void placeHighlight(GameObject* over) const;
    void hover(Choice c);
    void lift(GameObject* slot);
    [[nodiscard]] bool isHandSlot(const GameObject* object) const;

    std::array<GameObject*, kMostChoices> choices_{};
    std::size_t count_ = 0;
    Choice shownChoice_ = Choice::None;
    int index_ = 0;
    GameObject* target_ = nullptr;  // compared with live choices only, never followed
    GameObject* lifted_ = nullptr;
    Vec2 lastHover_{};
    bool hoverKnown_ = false;
    std::shared_ptr<PlayersContext> table_;
};

}  // namespace th
