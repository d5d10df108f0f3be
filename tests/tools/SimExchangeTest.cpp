// The simulator's exchange: which cards move for each plan of carries, and by which rule.
#include "tools/sim/SimExchange.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace th {
namespace {

constexpr int kTrump = 4;

// A full deal with trumps in Spades: seat 1 may give only the Ten of Diamonds, seat 2 has five
// cards it may give, and every card of the player's may be given.
const std::array<std::vector<CardValue>, 3> kDeal = {{
    {{4, 7}, {4, 8}, {4, 9}, {4, 10}, {4, 11}, {4, 12}, {4, 13}, {4, 14}, {1, 14}, {2, 10}},
    {{1, 8}, {1, 9}, {1, 10}, {1, 11}, {1, 12}, {1, 13}, {2, 13}, {2, 14}, {3, 13}, {3, 14}},
    {{2, 8}, {2, 9}, {2, 11}, {2, 12}, {3, 7}, {3, 8}, {3, 9}, {3, 10}, {3, 11}, {3, 12}},
}};

SimSeats seated(const std::array<std::vector<CardValue>, 3>& deal) {
    SimSeats seats;
    for (std::size_t s = 0; s < seats.size(); ++s) {
        seats[s].playerID = static_cast<int>(s) + 1;
        for (CardValue c : deal[s]) {
            seats[s].add(c);
        }
    }
    return seats;
}

std::set<std::pair<int, int>> asSet(const std::vector<CardValue>& cards) {
    std::set<std::pair<int, int>> out;
    for (CardValue c : cards) {
        out.emplace(c.suit, c.rank);
    }
    return out;
}

struct Plan {
    std::array<int, 3> carries;
    // Cards each pair moves (puller, giver) -> count; the opponents' pair never appears.
    std::map<std::pair<int, int>, int> moved;
};

TEST(SimExchangeTest, MovesCardsOnlyWhereThePlayerPullsOrIsPulledFrom) {
    const Plan plans[] = {
        {{0, 0, 0}, {}},
        {{-2, 0, 2}, {{{3, 1}, 2}}},
        {{-1, -1, 2}, {{{3, 1}, 1}, {{3, 2}, 1}}},
        {{1, -3, 2}, {{{3, 2}, 2}}},
        {{2, 1, -3}, {{{1, 3}, 2}, {{2, 3}, 1}}},
        {{3, -1, -2}, {{{1, 3}, 2}}},
        {{1, -1, 0}, {}},
        {{-4, 4, 0}, {}},
    };
    for (const Plan& plan : plans) {
        SCOPED_TRACE(testing::Message() << "carries " << plan.carries[0] << ", " << plan.carries[1]
                                        << ", " << plan.carries[2]);
        SeededRandom random(3);
        SimSeats seats = seated(kDeal);
        auto counts = plan.carries;
        const auto moved = SimExchange(random, kTrump).run(counts, seats);
        EXPECT_EQ(counts, (std::array<int, 3>{0, 0, 0}));
        std::map<std::pair<int, int>, int> pairs;
        for (const CardExchange& e : moved) {
            ++pairs[{e.puller, e.giver}];
        }
        EXPECT_EQ(pairs, plan.moved);
        const bool opponentsOnly = plan.carries[2] == 0;
        for (std::size_t s = 0; s < 3; ++s) {
            EXPECT_EQ(seats[s].cardCount(), 10);
            if (opponentsOnly) {
                EXPECT_EQ(seats[s].cards(), seated(kDeal)[s].cards())
                    << "seat " << s + 1 << " keeps its deal";
            }
        }
    }
}

TEST(SimExchangeTest, AnOpponentHandsBackACardItHeldBeforeThePullEvenWhenThePulledOneIsGivable) {
    // Seat 1 may give only the Ten of Diamonds; every card it pulls could be given as well.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SeededRandom random(seed);
        SimSeats seats = seated(kDeal);
        std::array<int, 3> counts{2, 0, -2};
        const auto moved = SimExchange(random, kTrump).run(counts, seats);
        ASSERT_EQ(moved.size(), 2U);
        EXPECT_EQ(moved[0].given, (CardValue{2, 10}));
        EXPECT_EQ(moved[1].given, moved[0].pulled) << "its only givable card is the first pull";
    }
}

TEST(SimExchangeTest, AnOpponentsReturnIsDrawnOverEveryCardItMayGiveNotItsLowest) {
    // Seat 2 may give the five low Clubs; an opponent with nothing givable gives its lowest.
    std::set<std::pair<int, int>> returned;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SeededRandom random(seed);
        SimSeats seats = seated(kDeal);
        std::array<int, 3> counts{0, 1, -1};
        const auto moved = SimExchange(random, kTrump).run(counts, seats);
        ASSERT_EQ(moved.size(), 1U);
        returned.emplace(moved[0].given.suit, moved[0].given.rank);
    }
    EXPECT_EQ(returned, asSet(seated(kDeal)[1].returnCandidates(kTrump)));
    EXPECT_EQ(returned.size(), 5U);

    auto nothingGivable = kDeal;
    std::swap(nothingGivable[0][9], nothingGivable[1][6]);  // seat 1: the King of Diamonds
    SeededRandom random(1);
    SimSeats seats = seated(nothingGivable);
    std::array<int, 3> counts{1, 0, -1};
    const auto moved = SimExchange(random, kTrump).run(counts, seats);
    ASSERT_EQ(moved.size(), 1U);
    EXPECT_EQ(moved[0].given, (CardValue{4, 7})) << "the lowest card when none may be given";
}

TEST(SimExchangeTest, ThePlayersSeatHandsBackItsLowestGivableCardChosenBeforeThePull) {
    auto deal = kDeal;
    // The player holds the seven of trumps and the Ace of Hearts, neither of which it may give.
    std::swap(deal[2][4], deal[0][0]);
    std::swap(deal[2][9], deal[1][9]);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SeededRandom random(seed);
        SimSeats seats = seated(deal);
        std::array<int, 3> counts{-2, 0, 2};
        const auto moved = SimExchange(random, kTrump).run(counts, seats);
        ASSERT_EQ(moved.size(), 2U);
        EXPECT_EQ(moved[0].given, (CardValue{2, 8}));
        // A pulled Seven of Hearts is the lowest it may give next time, never for its own pull.
        const bool pulledSeven = moved[0].pulled == CardValue{3, 7};
        EXPECT_EQ(moved[1].given, (pulledSeven ? CardValue{3, 7} : CardValue{3, 8}));
        EXPECT_NE(moved[1].given, moved[1].pulled);
    }
}

}  // namespace
}  // namespace th
