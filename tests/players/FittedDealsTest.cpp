// Deals fitted to seats on the Classic rules keep the record's facts and the rules' own.
#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "platform/Random.h"
#include "players/FittedDeals.h"

namespace th {
namespace {

constexpr int C = 1, D = 2, H = 3, S = 4;

// Trump Spades, seat 1 led the first trick with the 8 of Clubs, seat 2 ruffed with the 8 of
// Spades and seat 3 followed with the Ace. In the exchange seat 2 pulled the 8 of Diamonds
// from seat 3 and handed back the 10 of Clubs.
// On the rules seat 1 leads the master trump when it holds it, and Diamonds before Clubs (as
// many left of each, the higher suit first): so it held neither the Ace of Spades nor a
// Diamond. Seat 2 ruffs with its lowest trump: the 7 of Spades is with seat 1.
SeatView afterARuff() {
    SeatView view;
    view.seat = 3;
    view.trumpSuit = S;
    view.call = {3, false};
    view.targets = {2, 3, 5};
    view.played = {Move({C, 8}, 1), Move({S, 8}, 2), Move({C, 14}, 3)};
    view.voids[1][C - 1] = true;
    view.hand = {{D, 14}, {D, 13}, {D, 10}, {D, 9}, {H, 14}, {H, 13}, {C, 13}, {C, 10}, {S, 13}};
    view.exchanges = {{2, 3, {D, 8}, {C, 10}}};
    return view;
}

TEST(FittedDeals, DealsOnTheRulesKeepTheRecordAndWhatTheRulesShow) {
    const SeatView view = afterARuff();
    constexpr int kRuleSeats = 0b011;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SeededRandom random(seed);
        const std::vector<FittedDeal> deals = fittedDeals(view, kRuleSeats, 12, random);
        ASSERT_EQ(deals.size(), 12u);
        for (const FittedDeal& d : deals) {
            EXPECT_EQ(d.misses, 0);
            EXPECT_EQ(d.hands[2], CardBits::of(view.hand));
            EXPECT_EQ(std::popcount(d.hands[0]), 9);
            EXPECT_EQ(std::popcount(d.hands[1]), 9);
            EXPECT_EQ(d.hands[1] & CardBits::suit(C), 0u) << "seat 2 showed no Club";
            EXPECT_NE(d.hands[1] & CardBits::bit({D, 8}), 0u) << "seat 2 pulled the 8";
            EXPECT_NE(d.hands[1] & CardBits::bit({S, 14}), 0u) << "seat 1 did not lead it";
            EXPECT_EQ(d.hands[0] & CardBits::suit(D), 0u) << "seat 1 led no Diamond";
            EXPECT_NE(d.hands[0] & CardBits::bit({S, 7}), 0u) << "seat 2 ruffed low";
            EXPECT_NE(d.voids & ClassicModel::voidBit(2, C), 0);
        }
    }
}

TEST(FittedDeals, WithoutRuleSeatsTheDealsAreTheSamplersOwn) {
    const SeatView view = afterARuff();
    SeededRandom random(2);
    const std::vector<FittedDeal> deals = fittedDeals(view, 0, 40, random);
    ASSERT_EQ(deals.size(), 40u);
    int aceWithSeat1 = 0;
    for (const FittedDeal& d : deals) {
        EXPECT_EQ(d.misses, 0);
        EXPECT_EQ(d.hands[1] & CardBits::suit(C), 0u);
        aceWithSeat1 += (d.hands[0] & CardBits::bit({S, 14})) != 0 ? 1 : 0;
    }
    EXPECT_GT(aceWithSeat1, 0);
    // The seat's own bit says nothing: it never plays to rules it is taken to follow.
    SeededRandom again(2);
    const std::vector<FittedDeal> own = fittedDeals(view, 0b100, 40, again);
    ASSERT_EQ(own.size(), deals.size());
    for (std::size_t i = 0; i < own.size(); ++i) {
        EXPECT_EQ(own[i].hands, deals[i].hands);
    }
}

TEST(FittedDeals, ARecordTheRulesCannotExplainStillGivesTheClosestDeals) {
    // Seat 2 followed with the Jack of Clubs while it held the 9 it had pulled: the rules play
    // the lowest Club there, so no deal fits and the closest come first.
    SeatView view = afterARuff();
    view.played = {Move({C, 8}, 1), Move({C, 11}, 2), Move({C, 14}, 3)};
    view.voids = {};
    view.exchanges = {{2, 3, {C, 9}, {H, 7}}};
    view.hand = {{D, 14}, {D, 13}, {D, 12}, {H, 14}, {H, 13}, {H, 12}, {C, 13}, {H, 7}, {S, 13}};
    SeededRandom random(5);
    const std::vector<FittedDeal> deals = fittedDeals(view, 0b011, 8, random);
    ASSERT_EQ(deals.size(), 8u);
    for (std::size_t i = 0; i < deals.size(); ++i) {
        EXPECT_GE(deals[i].misses, 1);
        EXPECT_NE(deals[i].hands[1] & CardBits::bit({C, 9}), 0u);
        if (i > 0) {
            EXPECT_LE(deals[i - 1].misses, deals[i].misses);
        }
    }
}

}  // namespace
}  // namespace th
