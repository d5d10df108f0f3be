// Who exchanges cards with whom before the first trick, to settle last round's carries.
#pragma once

#include <array>
#include <vector>

namespace th {

class SwapPlan {
  public:
    // One exchange: puller takes `cards` cards from giver and hands back as many.
    struct Step {
        int puller = 0;  // seat 1..3
        int giver = 0;   // seat 1..3
        int cards = 0;

        [[nodiscard]] bool playerPulls() const { return puller == 3; }
        [[nodiscard]] bool playerGives() const { return giver == 3; }
        [[nodiscard]] bool betweenBots() const { return puller != 3 && giver != 3; }
        friend bool operator==(const Step&, const Step&) = default;
    };

    // The exchanges, in the order they run, for the carries per seat (index seat - 1): the
    // player's carry is settled first, then whatever is left between the two opponents.
    [[nodiscard]] static std::vector<Step> plan(const std::array<int, 3>& carries);

    // Moves a step's cards off the counts: the puller's carry goes down, the giver's up.
    static void settle(const Step& step, std::array<int, 3>& counts);
};

}  // namespace th
