// Whether the rest of a round is settled already, as far as one seat can tell: the same tricks
// to the same seats on every deal its record allows, however every seat plays.
#pragma once

#include <array>
#include <optional>

#include "players/SeatView.h"

namespace th {

class ClaimProof {
  public:
    // Positions one proof may visit before it gives up; a proof given up claims nothing.
    static constexpr long long kNodeLimit = 200000;

    explicit ClaimProof(long long nodeLimit = kNodeLimit) : nodeLimit_(nodeLimit) {}

    // The tricks each seat (index seat - 1) takes of those still to play, open trick included,
    // when that is the same on every deal consistent with the record and every legal way of
    // playing it out. None when some deal or some line of play differs, when the record allows
    // no deal, or when the proof ran past its limit.
    [[nodiscard]] std::optional<std::array<int, 3>> rest(const SeatView& view);

    // Positions the last proof visited.
    [[nodiscard]] long long nodes() const { return nodes_; }

  private:
    long long nodeLimit_;
    long long nodes_ = 0;
};

}  // namespace th
