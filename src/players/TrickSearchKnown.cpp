// The search when both other seats play known rules: a walk over the seat's own cards alone.
#include <bit>

#include "players/TrickSearch.h"
#include "table/TableState.h"

namespace th {
namespace {

constexpr int kTrickSize = 3;

std::size_t at(int oneBased) {
    return static_cast<std::size_t>(oneBased - 1);
}

}  // namespace

int TrickSearch::ceiling() const {
    // Asked only on the seat's own turn, before its card of this trick: a card a trick left.
    const int left = CardBits::count(hands_[at(seat_)]);
    std::array<int, 3> all = tricks_;
    all[at(seat_)] += left;
    return utility(all, targets_, seat_);
}

int TrickSearch::solve() {
    ++nodes_;
    if (timeUp()) {
        return 0;
    }
    Entry* entry = nullptr;
    std::uint64_t k = 0;
    if (trickLen_ == 0) {
        const CardMask live = hands_[0] | hands_[1] | hands_[2];
        if (live == 0) {
            return utility(tricks_, targets_, seat_);
        }
        if (horizon_ > 0 && rootCards_ - CardBits::count(live) >= horizon_ * kTrickSize) {
            return judged();
        }
        k = key();
        entry = &slot(k);
        if (entry->generation == generation_ && entry->key == k) {
            return entry->lower;
        }
    }
    const int mover = trickLen_ == 0 ? leader_ : TableState::nextPlayer(trickSeats_[at(trickLen_)]);
    int best = 0;
    int bestIndex = -1;
    if (mover != seat_) {
        const VoidRecord before = voids_;
        bestIndex = classicCard(mover);
        best = playAndSearch(mover, bestIndex, 0, 0);
        voids_ = before;
    } else {
        const int top = ceiling();
        // High cards first: they take the tricks that reach the ceiling soonest.
        for (CardMask rest = candidates(mover); rest != 0 && best < top;) {
            const int index = 63 - std::countl_zero(rest);
            rest &= ~(CardMask{1} << index);
            const int v = playAndSearch(mover, index, 0, 0);
            if (v > best || bestIndex < 0) {
                best = v;
                bestIndex = index;
            }
        }
    }
    if (entry != nullptr && !aborted_) {
        *entry = Entry{k, generation_, static_cast<std::int16_t>(best),
                       static_cast<std::int16_t>(best), static_cast<std::int8_t>(bestIndex)};
    }
    return best;
}

}  // namespace th
