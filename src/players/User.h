// The player's seat: the sorted hand in its ten-slot row, legal-card gating and the player's
// labels.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "cards/CardValue.h"
#include "platform/Component.h"
#include "platform/Picture.h"
#include "platform/Sequence.h"
#include "platform/Vec3.h"

namespace th {

class GameObject;
class Image;
class Label;
class PlayersContext;

// Seat 3. The hand row's slots are laid out by HandRowLayout; slot k's button calls Play(k + 1).
// Slots in use are leftIndex..rightIndex; the row shrinks alternately from both ends as cards
// are played (right-hand slots are destroyed, left-hand ones only switched off).
class User final : public Cloneable<User> {
  public:
    static constexpr int kSlots = 10;

    // Fills the table's slot for the player's seat when it wakes.
    explicit User(std::shared_ptr<PlayersContext> table);
    // The table this seat is at.
    [[nodiscard]] PlayersContext& table() const { return *table_; }

    // Suit first, then rank, each ascending: the order the hand row reads left to right.
    struct ArrangeCardValues {
        [[nodiscard]] static int compare(CardValue a, CardValue b);
        [[nodiscard]] bool operator()(CardValue a, CardValue b) const { return compare(a, b) < 0; }
    };

    std::vector<CardValue> myHand;
    std::vector<GameObject*> cardObjects;  // each with an Image, a Card and a Button
    int leftIndex = 0;
    int rightIndex = 0;
    GameObject* turnStatus = nullptr;
    Image* userImage = nullptr;
    Label* userName = nullptr;
    Label* userChip = nullptr;
    // Avatar pictures by number, from the art; numbers above 3 mean the gallery picture, which
    // this lookup is asked for too.
    std::function<PictureRef(int)> avatarSprite;

    void add(CardValue card);
    void View();
    void hideCards();
    void changeStateCards(bool state);
    // The player's turn begins: only cards of the led suit stay pressable, if any is held.
    void playMove();
    // A tap on slot number position (1..10).
    void Play(int position);
    [[nodiscard]] bool isValidMove(CardValue card) const;
    Sequence blinkMoveStatus();
    void destroyCard();
    // A hand taken up again in the middle of a round: the row shrunk as if its missing cards
    // had been played one by one.
    void restoreHand(std::vector<CardValue> hand);
    void setDp(int i);
    void updateUser();

    // The card shown in slot index (0..9); no card for a slot not in use.
    [[nodiscard]] CardValue slotValue(int index) const;
    // Whether slot index's button can be pressed now.
    [[nodiscard]] bool slotPressable(int index) const;

    void remapReferences(const ObjectMap& map) override;

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    [[nodiscard]] bool playersMove() const;
    [[nodiscard]] bool slotInUse(int index) const;
    // One card fewer in the row, leaving `count` in the hand.
    void shrinkRow(std::size_t count);
    void setSlotPressable(int index, bool state) const;

    std::shared_ptr<PlayersContext> table_;
    SequenceHandle blink_{};
};

}  // namespace th
