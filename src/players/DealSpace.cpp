// The deals a record allows: the voids decide some cards, the rest are shared every way.
#include "players/DealSpace.h"

#include "cards/Deck.h"
#include "players/DealSampler.h"

namespace th {
namespace {

// Splits the unseen cards into those the record places and those free to go either way, so that a
// deal is fixed by which free cards the first other seat takes. The constructor fills hands_,
// free_ and room_; count() works out how many such choices there are, draw() picks one at random,
// and dealWith() turns a choice into three hands. count() answers 0 for a record that contradicts
// itself, but draw() makes no such check, so ask consistent() first.
std::size_t at(int oneBased) {
    return static_cast<std::size_t>(oneBased - 1);
}

}  // namespace

DealSpace::DealSpace(const SeatView& view) {
    const int seat = view.seat;
    others_ = {TableState::nextPlayer(seat), TableState::nextPlayer(TableState::nextPlayer(seat))};
    hands_[at(seat)] = CardBits::of(view.hand);
    for (const Move& m : view.knownHeld()) {
        hands_[at(m.playerID)] |= CardBits::bit(m.cardValue);
    }
    CardMask seen = hands_[0] | hands_[1] | hands_[2];
    for (const Move& m : view.played) {
        seen |= CardBits::bit(m.cardValue);
    }
    const CardMask unseen = CardBits::of(Deck::buildOrder(view.sevensHigh)) & ~seen;
    const std::array<CardMask, 2> voids{DealSampler::voidCards(view, others_[0]),
                                        DealSampler::voidCards(view, others_[1])};
    consistent_ = CardBits::count(hands_[at(seat)]) == view.handSize(seat) &&
                  (unseen & voids[0] & voids[1]) == 0;
    // Cards both seats lack need no masking out here, since they have just marked the record
    // inconsistent.
    hands_[at(others_[0])] |= unseen & voids[1];
    hands_[at(others_[1])] |= unseen & voids[0];
    freeMask_ = unseen & ~voids[0] & ~voids[1];
    for (CardMask rest = freeMask_; rest != 0; rest &= rest - 1) {
        free_.push_back(std::countr_zero(rest));
    }
    for (std::size_t i = 0; i < 2; ++i) {
        const CardMask held = hands_[at(others_[i])];
        // Leaving out the unseen cards tests only the known ones against the voids.
        consistent_ = consistent_ && (held & voids[i] & ~unseen) == 0;
        room_[i] = view.handSize(others_[i]) - CardBits::count(held);
        consistent_ = consistent_ && room_[i] >= 0;
    }
    consistent_ = consistent_ && room_[0] + room_[1] == static_cast<int>(free_.size());
}

std::uint64_t DealSpace::count(std::uint64_t cap) const {
    if (!consistent_) {
        return 0;
    }
    // n choose k, one factor at a time; each partial product is itself a whole number.
    const auto n = static_cast<std::uint64_t>(free_.size());
    const auto k = static_cast<std::uint64_t>(std::min(room_[0], room_[1]));
    std::uint64_t ways = 1;
    for (std::uint64_t i = 1; i <= k; ++i) {
        // With 10 free cards and rooms of 4 and 6, k is 4 and ways runs 7, 28, 84, 210. It never
        // shrinks, so reaching the cap early settles the answer.
        ways = ways * (n - k + i) / i;
        if (ways >= cap) {
            return cap;
        }
    }
    return ways;
}

std::array<CardMask, 3> DealSpace::draw(Random& random) const {
    std::vector<int> pool = free_;
    CardMask first = 0;
    for (int i = 0; i < room_[0]; ++i) {
        const int j = random.range(i, static_cast<int>(pool.size()));
        std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(j)]);
        first |= CardMask{1} << pool[static_cast<std::size_t>(i)];
    }
    return dealWith(first);
}

std::array<CardMask, 3> DealSpace::dealWith(CardMask first) const {
    std::array<CardMask, 3> deal = hands_;
    deal[at(others_[0])] |= first;
    // The second seat takes the remainder, so `first` must hold exactly room_[0] cards, all of
    // them free.
    deal[at(others_[1])] |= freeMask_ & ~first;
    return deal;
}

}  // namespace th
