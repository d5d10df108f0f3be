// One seat's results over many rounds, in the terms of the payout: won, second, coins, targets.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/sim/SimRound.h"

namespace th {

class SeatStats {
  public:
    explicit SeatStats(int seat, int stake) : seat_(seat), stake_(stake) {}

    void add(const SimRound& round);

    [[nodiscard]] double wonShare() const;
    // Second place, or every seat on target: the stake comes back.
    [[nodiscard]] double secondShare() const;
    // Coins gained per round net of the stake: +2 stakes for a win, 0 back level, -1 a loss.
    [[nodiscard]] double coinsPerRound() const;
    // Per target 5, 3, 2: rounds the seat made it among the rounds it had it.
    [[nodiscard]] double madeShare(std::size_t target) const;

    [[nodiscard]] std::string text(const std::vector<double>& decisionMs) const;
    [[nodiscard]] std::string json(const std::vector<double>& decisionMs) const;

  private:
    int seat_;
    int stake_;
    long long rounds_ = 0;
    long long won_ = 0;
    long long second_ = 0;
    long long coins_ = 0;
    std::array<long long, 3> had_{};
    std::array<long long, 3> made_{};
};

}  // namespace th
