// Deals of the cards a seat has not seen, each one consistent with everything the seat knows.
#pragma once

#include <array>
#include <optional>

#include "platform/Random.h"
#include "players/CardMask.h"
#include "players/SeatView.h"

namespace th {

class DealSampler {
  public:
    explicit DealSampler(const SeatView& view);

    // The hands of all three seats (index seat - 1): the seat's own as it is, the unseen cards
    // shared between the other two so that every void shown and every card known to have
    // changed hands is kept, each such deal equally likely. A seat that deferred trump was
    // dealt the card that named it, so it held a trump: deals without one are drawn again (a
    // few times; past that the fact gives way). None when the record allows no deal.
    std::optional<std::array<CardMask, 3>> sample(Random& random) const;

    // Every card of the suits `seat` has shown it lacks.
    [[nodiscard]] static CardMask voidCards(const SeatView& view, int seat);

    // The cards no seat has shown: not held by the seat, not played, not known elsewhere.
    [[nodiscard]] CardMask unseen() const { return unseen_; }
    [[nodiscard]] bool consistent() const { return consistent_; }

  private:
    [[nodiscard]] std::array<CardMask, 3> draw(Random& random) const;

    int seat_;
    int trumpSuit_ = 0;
    int heldTrump_ = 0;        // an other seat that must have held a trump, or 0
    CardMask trumpsGone_ = 0;  // trumps that seat played or handed over
    std::array<int, 2> others_{};
    std::array<CardMask, 3> fixed_{};   // own hand, and cards known to lie with a seat
    std::array<CardMask, 2> forced_{};  // unseen cards only one of the others can hold
    CardMask free_ = 0;                 // unseen cards either could hold
    std::array<int, 2> room_{};         // how many more cards each of the others takes
    CardMask unseen_ = 0;
    bool consistent_ = true;
};

}  // namespace th
