// The rest of a deal around a seat's first five cards, and the two cards a deferral turns up.
#include "players/RestOfDeal.h"

#include <gtest/gtest.h>

#include <bit>
#include <map>

#include "cards/Deck.h"

namespace th {
namespace {

constexpr int C = 1, D = 2, H = 3, S = 4;

SeatView firstFive(int seat) {
    SeatView view;
    view.seat = seat;
    view.call = {seat, false};
    view.hand = {{S, 14}, {S, 13}, {H, 9}, {D, 8}, {C, 10}};
    return view;
}

TEST(RestOfDeal, DealsTenCardsEachAndTheDecidingTwoAmongTheSeatsNewCards) {
    SeededRandom random(17);
    for (int seat = 1; seat <= 3; ++seat) {
        const SeatView view = firstFive(seat);
        for (int i = 0; i < 100; ++i) {
            const RestOfDeal rest = RestOfDeal::draw(view, random);
            const CardMask own = CardBits::of(view.hand);
            const CardMask mine = rest.hands[static_cast<std::size_t>(seat - 1)];
            EXPECT_EQ(mine & own, own);
            for (const CardMask h : rest.hands) {
                EXPECT_EQ(std::popcount(h), 10);
            }
            EXPECT_EQ(rest.hands[0] | rest.hands[1] | rest.hands[2],
                      CardBits::of(Deck::buildOrder(false)));
            EXPECT_NE(rest.deciding[0], rest.deciding[1]);
            for (CardValue c : rest.deciding) {
                EXPECT_NE(mine & ~own & CardBits::bit(c), 0U) << "a new card of the seat";
            }
        }
    }
}

// Any two of the 25 cards still to come may decide: each turns up about 2 times in 25.
TEST(RestOfDeal, EveryCardStillToComeIsAsLikelyToBeADecidingOne) {
    constexpr int kDraws = 5000;
    SeededRandom random(23);
    const SeatView view = firstFive(3);
    std::map<int, int> seen;
    for (int i = 0; i < kDraws; ++i) {
        for (CardValue c : RestOfDeal::draw(view, random).deciding) {
            ++seen[CardBits::index(c)];
        }
    }
    ASSERT_EQ(seen.size(), 25U);
    const double expected = kDraws * 2.0 / 25.0;  // 400
    for (const auto& [index, count] : seen) {
        EXPECT_GT(count, expected * 0.8)
            << CardBits::card(index).suit << "," << CardBits::card(index).rank;
        EXPECT_LT(count, expected * 1.2)
            << CardBits::card(index).suit << "," << CardBits::card(index).rank;
    }
}

TEST(RestOfDeal, TheHigherDecidingCardNamesTrumpAndEqualRanksTakeTheBetterSuit) {
    const std::array<int, 5> values{10, 20, 30, 40, 0};
    struct Case {
        CardValue a, b;
        int value;
    };
    const Case cases[] = {
        {{C, 14}, {S, 8}, 10},   // the Ace of Clubs names Clubs
        {{S, 9}, {D, 12}, 20},   // the Queen of Diamonds names Diamonds
        {{H, 11}, {C, 11}, 30},  // two Jacks: Hearts is worth more than Clubs
        {{S, 13}, {D, 13}, 40},
    };
    for (const Case& c : cases) {
        RestOfDeal rest;
        rest.deciding = {c.a, c.b};
        EXPECT_EQ(rest.deferredValue(values), c.value) << c.a.suit << c.a.rank << c.b.suit;
    }
}

}  // namespace
}  // namespace th
