// Sampled deals keep every void and every card known to have changed hands.
#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "cards/Deck.h"
#include "platform/Random.h"
#include "players/DealSampler.h"
#include "players/SeatView.h"
#include "table/TableState.h"

namespace th {
namespace {

constexpr int C = 1, D = 2, H = 3, S = 4;

// After one trick: seat 3 led Clubs, seat 1 showed no Club, seat 2 followed. Seat 3 had given
// the 8 of Spades to seat 2 in the exchange.
SeatView recordAfterOneTrick() {
    SeatView view;
    view.seat = 3;
    view.trumpSuit = H;
    view.call = {3, false};
    view.targets = {2, 3, 5};
    view.played = {Move({C, 14}, 3), Move({D, 8}, 1), Move({C, 9}, 2)};
    view.voids[0][C - 1] = true;
    view.hand = {{H, 14}, {H, 13}, {H, 12}, {S, 14}, {S, 13}, {D, 14}, {D, 13}, {C, 13}, {C, 12}};
    view.exchanges = {{2, 3, {S, 8}, {C, 8}}};
    return view;
}

TEST(DealSampler, EveryDealKeepsTheVoidsTheExchangeAndTheHandSizes) {
    const SeatView view = recordAfterOneTrick();
    const DealSampler sampler(view);
    ASSERT_TRUE(sampler.consistent());
    SeededRandom random(3);
    CardMask everSeat1 = 0;
    CardMask everSeat2 = 0;
    for (int i = 0; i < 300; ++i) {
        const auto hands = sampler.sample(random);
        ASSERT_TRUE(hands.has_value());
        const auto& h = *hands;
        EXPECT_EQ(h[2], CardBits::of(view.hand));
        EXPECT_EQ(std::popcount(h[0]), 9);
        EXPECT_EQ(std::popcount(h[1]), 9);
        EXPECT_EQ(h[0] & CardBits::suit(C), 0u) << "seat 1 showed no Club";
        EXPECT_NE(h[1] & CardBits::bit({S, 8}), 0u) << "seat 2 was given the 8 of Spades";
        EXPECT_EQ(h[0] & h[1], 0u);
        EXPECT_EQ(h[0] | h[1], sampler.unseen() | CardBits::bit({S, 8}));
        everSeat1 |= h[0];
        everSeat2 |= h[1];
    }
    // Every card free to go either way does go either way in some deal.
    const CardMask free = sampler.unseen() & ~CardBits::suit(C);
    EXPECT_EQ(everSeat1 & free, free);
    EXPECT_EQ(everSeat2 & free, free);
    // The remaining Clubs can only be with seat 2.
    EXPECT_EQ(everSeat1 & CardBits::suit(C), 0u);
}

TEST(DealSampler, TheUnseenCardsAreTheDeckLessTheHandThePlaysAndTheKnownCards) {
    const SeatView view = recordAfterOneTrick();
    const DealSampler sampler(view);
    CardMask expected = CardBits::of(Deck::buildOrder(false));
    expected &= ~CardBits::of(view.hand);
    for (const Move& m : view.played) {
        expected &= ~CardBits::bit(m.cardValue);
    }
    expected &= ~CardBits::bit({S, 8});
    EXPECT_EQ(sampler.unseen(), expected);
    EXPECT_EQ(std::popcount(sampler.unseen()), 17);
}

TEST(DealSampler, ARecordNoDealCanMeetGivesNoDeal) {
    // Both opponents have shown no Club while Clubs are still unseen.
    SeatView both = recordAfterOneTrick();
    both.voids[1][C - 1] = true;
    // A card handed to seat 1 in a suit it has shown it lacks.
    SeatView clash = recordAfterOneTrick();
    clash.exchanges = {{1, 3, {C, 11}, {D, 9}}};
    clash.hand.push_back({D, 9});
    clash.hand.erase(clash.hand.begin());
    SeededRandom random(1);
    for (const SeatView& view : {both, clash}) {
        const DealSampler sampler(view);
        EXPECT_FALSE(sampler.consistent());
        EXPECT_FALSE(sampler.sample(random).has_value());
    }
}

// Seat 1 handed the Ace of Clubs to the player, who then exchanged with seat 2 out of seat 1's
// sight; in the first trick the player showed no Club. The Ace can only be with seat 2.
TEST(DealSampler, ACardHandedOnOutOfSightMayLieWithEitherSeatOfThatExchange) {
    TableState::resetClassState();
    TableState::tricksRequired = {5, 3, 2};
    TableState table;
    table.trumpSuit = H;
    const std::vector<ExchangeFact> facts{{3, 1, {C, 14}, {D, 8}}, {3, 2, {S, 9}, {C, 14}}};
    const std::vector<Move> plays{Move({C, 10}, 1), Move({C, 11}, 2), Move({D, 9}, 3)};
    const std::vector<CardValue> hand{{D, 8},  {H, 14}, {H, 13}, {H, 12}, {S, 14},
                                      {S, 13}, {D, 14}, {D, 13}, {C, 13}};
    const SeatView view = buildSeatView(table, 1, hand, plays, {1, false}, facts);
    EXPECT_TRUE(view.voids[2][C - 1]);
    const DealSampler sampler(view);
    ASSERT_TRUE(sampler.consistent()) << "the Ace went on to seat 2";
    SeededRandom random(5);
    for (int i = 0; i < 50; ++i) {
        const auto hands = sampler.sample(random);
        ASSERT_TRUE(hands.has_value());
        EXPECT_NE((*hands)[1] & CardBits::bit({C, 14}), 0u);
    }
    // Without the void the Ace may be with either: both turn up.
    SeatView open = view;
    open.voids[2][C - 1] = false;
    const DealSampler either(open);
    std::array<int, 3> where{};
    for (int i = 0; i < 200; ++i) {
        const auto hands = either.sample(random);
        ASSERT_TRUE(hands.has_value());
        for (std::size_t s = 0; s < 3; ++s) {
            where[s] += ((*hands)[s] & CardBits::bit({C, 14})) != 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(where[0], 0);
    EXPECT_GT(where[1], 0);
    EXPECT_GT(where[2], 0);
}

TEST(DealSampler, ASeatThatDeferredTrumpHoldsATrumpInEveryDeal) {
    // Seat 1 deferred and Hearts came up; seat 3 holds most Hearts, so without the fact many
    // deals would leave seat 1 with none.
    SeatView view;
    view.seat = 3;
    view.trumpSuit = H;
    view.call = {1, true};
    view.targets = {5, 3, 2};
    view.hand = {{H, 14}, {H, 13}, {H, 12}, {H, 11}, {H, 10},
                 {S, 14}, {S, 13}, {D, 14}, {D, 13}, {C, 13}};
    const DealSampler sampler(view);
    SeededRandom random(4);
    for (int i = 0; i < 200; ++i) {
        const auto hands = sampler.sample(random);
        ASSERT_TRUE(hands.has_value());
        EXPECT_NE((*hands)[0] & CardBits::suit(H), 0u) << "deal " << i;
    }
    // Named from five cards, the same record lets seat 1 be without Hearts.
    view.call.deferred = false;
    const DealSampler named(view);
    bool without = false;
    for (int i = 0; i < 200 && !without; ++i) {
        without = ((*named.sample(random))[0] & CardBits::suit(H)) == 0;
    }
    EXPECT_TRUE(without);
}

}  // namespace
}  // namespace th
