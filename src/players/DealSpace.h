// Every deal of the unseen cards one seat's record allows, to walk one by one or draw from.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Random.h"
#include "players/CardMask.h"
#include "players/SeatView.h"

namespace th {

// Each other seat keeps the cards it is known to hold, holds nothing of a suit it has shown it
// lacks, and holds as many cards as it has left. Unlike the Expert's sampler no fact gives way:
// what is proven over these deals holds on the table's own.
class DealSpace {
  public:
    explicit DealSpace(const SeatView& view);

    [[nodiscard]] bool consistent() const { return consistent_; }
    // How many deals there are, counted up to `cap` (the count stops there).
    [[nodiscard]] std::uint64_t count(std::uint64_t cap) const;

    // Calls visit(hands) for each deal (index seat - 1) until it answers false; false when it
    // was stopped.
    template <class Visit>
    bool each(Visit&& visit) const {
        return pick(0, room_[0], 0, visit);
    }
    // One deal, each equally likely.
    [[nodiscard]] std::array<CardMask, 3> draw(Random& random) const;

  private:
    template <class Visit>
    bool pick(std::size_t from, int need, CardMask first, Visit& visit) const {
        if (need == 0) {
            return visit(dealWith(first));
        }
        for (std::size_t i = from; i + static_cast<std::size_t>(need) <= free_.size(); ++i) {
            if (!pick(i + 1, need - 1, first | CardMask{1} << free_[i], visit)) {
                return false;
            }
        }
        return true;
    }
    // The deal in which the first other seat takes these of the free cards.
    [[nodiscard]] std::array<CardMask, 3> dealWith(CardMask first) const;

    std::array<int, 2> others_{};
    std::array<CardMask, 3> hands_{};  // the cards each seat is known to hold
    std::vector<int> free_;            // unseen cards either other seat may hold
    CardMask freeMask_ = 0;
    std::array<int, 2> room_{};
    bool consistent_ = true;
};

}  // namespace th
