// Sharing the unseen cards: the voids decide some cards, a uniform draw shares the rest.
#include "players/DealSampler.h"

#include <bit>
#include <vector>

#include "cards/Deck.h"

namespace th {
namespace {

// Deals the unseen cards at random to the two other seats, within what one seat's record allows.
// The constructor does the fixed work once: it sets apart the cards whose holder is known, the
// cards only one seat can take and the free ones, and counts the room left in each hand. sample()
// then shares out only the free cards through draw(), and answers none when the constructor found
// a contradiction. Seats and suits count from 1, so arrays are indexed through at().
std::size_t at(int oneBased) {
    return static_cast<std::size_t>(oneBased - 1);
}

}  // namespace

CardMask DealSampler::voidCards(const SeatView& view, int seat) {
    CardMask m = 0;
    for (int suit = 1; suit <= 4; ++suit) {
        if (view.voids[at(seat)][at(suit)]) {
            m |= CardBits::suit(suit);
        }
    }
    return m;
}

DealSampler::DealSampler(const SeatView& view) : seat_(view.seat), trumpSuit_(view.trumpSuit) {
    others_ = {TableState::nextPlayer(seat_),
               TableState::nextPlayer(TableState::nextPlayer(seat_))};
    CardMask deck = CardBits::of(Deck::buildOrder(view.sevensHigh));
    fixed_[at(seat_)] = CardBits::of(view.hand);
    for (const Move& m : view.knownHeld()) {
        fixed_[at(m.playerID)] |= CardBits::bit(m.cardValue);
    }
    CardMask seen = fixed_[0] | fixed_[1] | fixed_[2];
    for (const Move& m : view.played) {
        seen |= CardBits::bit(m.cardValue);
    }
    unseen_ = deck & ~seen;
    const std::array<CardMask, 2> voids{voidCards(view, others_[0]), voidCards(view, others_[1])};
    // A suit one seat lacks must lie with the other: if others_[1] has shown it has none of suit
    // 2, every unseen card of suit 2 that others_[0] may hold goes there.
    forced_[0] = unseen_ & voids[1] & ~voids[0];
    forced_[1] = unseen_ & voids[0] & ~voids[1];
    free_ = unseen_ & ~voids[0] & ~voids[1];
    for (std::size_t i = 0; i < 2; ++i) {
        // A seat with 8 cards to hold, 2 of them known and 3 forced, has room for 3 free cards.
        room_[i] = view.handSize(others_[i]) - std::popcount(fixed_[at(others_[i])]) -
                   std::popcount(forced_[i]);
        if (room_[i] < 0 || (fixed_[at(others_[i])] & voids[i]) != 0) {
            consistent_ = false;
        }
    }
    if (view.call.deferred && view.call.selector != seat_ && trumpSuit_ >= 1 && trumpSuit_ <= 4) {
        heldTrump_ = view.call.selector;
        for (const Move& m : view.played) {
            if (m.playerID == heldTrump_ && m.cardValue.suit == trumpSuit_) {
                trumpsGone_ |= CardBits::bit(m.cardValue);
            }
        }
        // A trump pulled from that seat proves it held one, just as a played trump does, so
        // sample() then has nothing left to enforce.
        for (const ExchangeFact& e : view.exchanges) {
            if (e.giver == heldTrump_ && e.pulled.suit == trumpSuit_) {
                trumpsGone_ |= CardBits::bit(e.pulled);
            }
        }
    }
    const bool bothVoid = (unseen_ & voids[0] & voids[1]) != 0;
    // draw() relies on this sum: the pool must split into room_[0] and room_[1] cards with none
    // over or missing.
    if (bothVoid || room_[0] + room_[1] != std::popcount(free_) ||
        std::popcount(fixed_[at(seat_)]) != view.handSize(seat_)) {
        consistent_ = false;
    }
}

std::optional<std::array<CardMask, 3>> DealSampler::sample(Random& random) const {
    constexpr int kTries = 20;
    if (!consistent_) {
        return std::nullopt;
    }
    std::array<CardMask, 3> hands = draw(random);
    if (heldTrump_ == 0 || trumpsGone_ != 0) {
        return hands;
    }
    // The count starts at 1 because one deal is already drawn: at most 20 are made, and the last
    // is returned even without a trump.
    for (int i = 1; i < kTries && (hands[at(heldTrump_)] & CardBits::suit(trumpSuit_)) == 0; ++i) {
        hands = draw(random);
    }
    return hands;
}

std::array<CardMask, 3> DealSampler::draw(Random& random) const {
    std::vector<int> pool;
    for (CardMask rest = free_; rest != 0; rest &= rest - 1) {
        pool.push_back(std::countr_zero(rest));
    }
    // A partial shuffle: the first room_[0] cards of a uniform order go to the first seat.
    for (int i = 0; i < room_[0]; ++i) {
        const int j = random.range(i, static_cast<int>(pool.size()));
        std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(j)]);
    }
    std::array<CardMask, 3> hands = fixed_;
    hands[at(others_[0])] |= forced_[0];
    hands[at(others_[1])] |= forced_[1];
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const int target = static_cast<int>(i) < room_[0] ? others_[0] : others_[1];
        hands[at(target)] |= CardMask{1} << pool[i];
    }
    return hands;
}

}  // namespace th
