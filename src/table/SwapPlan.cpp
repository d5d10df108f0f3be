// The exchange arithmetic: the player's carry first, then the two opponents.
#include "table/SwapPlan.h"

#include <algorithm>

namespace th {
namespace {

// Turns carries into exchanges, where a positive carry pulls cards and a negative one gives them.
// The player's carry is netted against seat 1, then seat 2, and the opponents settle the rest.
// Carries {2, -3, 1} make the player pull 1 from seat 2, leaving it at -2, and then seat 1 pull 2
// from seat 2.
void settlePlayerSurplus(int& h, int& s1, int& s2, std::vector<SwapPlan::Step>& steps) {
    int toSelect = h;
    for (auto [seat, carry] : {std::pair{1, &s1}, std::pair{2, &s2}}) {
        if (*carry < 0 && toSelect > 0) {
            const int n = std::min(toSelect, -*carry);
            steps.push_back({3, seat, n});
            *carry += n;
            toSelect -= n;
        }
    }
    h = toSelect;
}

// The mirror case, with the opponents pulling: carries {1, 2, -3} give seat 1 one card and seat 2
// two.
void settlePlayerShortfall(int& h, int& s1, int& s2, std::vector<SwapPlan::Step>& steps) {
    int toSelect = -h;
    for (auto [seat, carry] : {std::pair{1, &s1}, std::pair{2, &s2}}) {
        if (*carry > 0 && toSelect > 0) {
            const int n = std::min(*carry, toSelect);
            steps.push_back({seat, 3, n});
            *carry -= n;
            toSelect -= n;
        }
    }
    h = -toSelect;
}

}  // namespace

std::vector<SwapPlan::Step> SwapPlan::plan(const std::array<int, 3>& carries) {
    int s1 = carries[0];
    int s2 = carries[1];
    int h = carries[2];
    std::vector<Step> steps;
    if (h > 0) {
        settlePlayerSurplus(h, s1, s2, steps);
    } else if (h < 0) {
        settlePlayerShortfall(h, s1, s2, steps);
    }
    if (s1 > 0 && s2 < 0) {
        // Sized by the giver's debt, which equals the puller's surplus when the carries sum to
        // zero.
        steps.push_back({1, 2, -s2});
    } else if (s1 < 0 && s2 > 0) {
        steps.push_back({2, 1, -s1});
    }
    return steps;
}

void SwapPlan::settle(const Step& step, std::array<int, 3>& counts) {
    if (step.puller < 1 || step.puller > 3 || step.giver < 1 || step.giver > 3) {
        return;
    }
    counts[static_cast<std::size_t>(step.puller - 1)] -= step.cards;
    counts[static_cast<std::size_t>(step.giver - 1)] += step.cards;
}

}  // namespace th
