// Shuffling the cards a seat has not seen into the rest of the deal.
#include "players/RestOfDeal.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "cards/Deck.h"
#include "table/TableState.h"

namespace th {
namespace {

constexpr int kFullHand = 10;

std::size_t at(int oneBased) {
    return static_cast<std::size_t>(oneBased - 1);
}

}  // namespace

RestOfDeal RestOfDeal::draw(const SeatView& view, Random& random) {
    std::vector<CardValue> pool;
    const CardMask own = CardBits::of(view.hand);
    for (CardValue c : Deck::buildOrder(view.sevensHigh)) {
        if ((own & CardBits::bit(c)) == 0) {
            pool.push_back(c);
        }
    }
    for (std::size_t i = pool.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(random.range(0, static_cast<int>(i)));
        std::swap(pool[i - 1], pool[j]);
    }
    RestOfDeal rest;
    rest.hands[at(view.seat)] = own;
    // The seat is dealt first: the first two of the shuffled cards are the deciding ones.
    if (pool.size() >= 2) {
        rest.deciding = {pool[0], pool[1]};
    }
    std::size_t next = 0;
    for (int s : {view.seat, TableState::nextPlayer(view.seat),
                  TableState::nextPlayer(TableState::nextPlayer(view.seat))}) {
        while (std::popcount(rest.hands[at(s)]) < kFullHand && next < pool.size()) {
            rest.hands[at(s)] |= CardBits::bit(pool[next++]);
        }
    }
    return rest;
}

int RestOfDeal::deferredValue(const std::array<int, 5>& values) const {
    const CardValue a = deciding[0];
    const CardValue b = deciding[1];
    if (a.suit < 1 || b.suit < 1) {
        return values[4];
    }
    return a.rank == b.rank ? std::max(values[at(a.suit)], values[at(b.suit)])
                            : values[at(a.rank > b.rank ? a.suit : b.suit)];
}

}  // namespace th
