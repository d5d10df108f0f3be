// The deck: its 30 cards under both sevens rules, the single-cycle shuffle and dealing.
#include "cards/Deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace th {
namespace {

// Always answers the lowest value of a range: makes every swap target entry 0.
class LowestRandom final : public Random {
  public:
    int range(int minInclusive, int) override { return minInclusive; }
    double rangeReal(double minInclusive, double) override { return minInclusive; }
};

// A whole deck should give 0 or 1 here; 2 would mean a duplicate card.
int countRank(const std::vector<CardValue>& cards, int suit, int rank) {
    return static_cast<int>(std::count(cards.begin(), cards.end(), CardValue{suit, rank}));
}

// One sevens rule with the rank it gives each seven: suit 3 first, then suit 4.
struct SevensCase {
    bool high;
    int heartsSeven;
    int spadesSeven;
};

class DeckBuild : public ::testing::TestWithParam<SevensCase> {};

TEST_P(DeckBuild, HoldsThirtyDistinctCardsWithTheRightSevens) {
    const auto [high, hearts, spades] = GetParam();
    // The seed does not matter here, since a shuffle may change only the order and the checks
    // ignore order.
    SeededRandom random(7);
    Deck deck(high, random);
    // A copy, so the sort further down leaves the deck's own order alone.
    auto cards = deck.cardValuesList;
    ASSERT_EQ(deck.getDeckCount(), 30);
    EXPECT_EQ(countRank(cards, 3, hearts), 1);
    EXPECT_EQ(countRank(cards, 4, spades), 1);
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank : {7, 15, 16}) {
            // Of the twelve suit and rank pairs tried, just two may be present. Under the high
            // rule these are 3/16 and 4/15, so a leftover 7 would fail.
            const bool expected = (suit == 3 && rank == hearts) || (suit == 4 && rank == spades);
            EXPECT_EQ(countRank(cards, suit, rank), expected ? 1 : 0) << suit << "/" << rank;
        }
    }
    // adjacent_find sees only neighbours, so equal cards must be brought together first.
    std::sort(cards.begin(), cards.end(), [](CardValue a, CardValue b) {
        return a.suit != b.suit ? a.suit < b.suit : a.rank < b.rank;
    });
    EXPECT_EQ(std::adjacent_find(cards.begin(), cards.end()), cards.end());
}

INSTANTIATE_TEST_SUITE_P(BothRules, DeckBuild,
                         ::testing::Values(SevensCase{false, 7, 7}, SevensCase{true, 16, 15}));

// Suits 1 and 2 hold seven cards each, so suit 3 starts at position 14. It has eight with its
// seven, which puts the start of suit 4 at 22.
TEST(DeckBuildOrder, RunsClubsToSpadesWithEachSevenFirstInItsSuit) {
    const auto order = Deck::buildOrder(true);
    ASSERT_EQ(order.size(), 30u);
    EXPECT_EQ(order[0], (CardValue{1, 8}));
    EXPECT_EQ(order[13], (CardValue{2, 14}));
    EXPECT_EQ(order[14], (CardValue{3, 16}));
    EXPECT_EQ(order[15], (CardValue{3, 8}));
    EXPECT_EQ(order[22], (CardValue{4, 15}));
    EXPECT_EQ(order[29], (CardValue{4, 14}));
}

TEST(DeckShuffle, IsOneCycleThroughEveryPositionForManySeeds) {
    // The unshuffled order is the reference that tells where each shuffled card started.
    const auto order = Deck::buildOrder(false);
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SeededRandom random(seed);
        Deck deck(false, random);
        // Where each position's card came from; following it must visit all 30 positions.
        std::vector<int> from(30);
        for (int i = 0; i < 30; ++i) {
            const auto& card = deck.cardValuesList[static_cast<std::size_t>(i)];
            from[static_cast<std::size_t>(i)] =
                static_cast<int>(std::find(order.begin(), order.end(), card) - order.begin());
        }
        int length = 0;
        int pos = 0;
        // Follows the moves from position 0 until they lead back there. A shuffle that fell into
        // two loops of 15 would return after 15 steps and fail, and so would any card left in
        // place. The bound on length ends the walk if it does not come back to 0.
        do {
            pos = from[static_cast<std::size_t>(pos)];
            ++length;
        } while (pos != 0 && length <= 30);
        EXPECT_EQ(length, 30) << "seed " << seed;
    }
}

TEST(DeckShuffle, LeavesOneCardAloneAndAlwaysSwapsTwo) {
    LowestRandom random;
    Deck deck(false, random);
    // Replaces the full deck built above, so the shuffle works on a single card and must neither
    // fail nor lose it.
    deck.cardValuesList = {{1, 8}};
    deck.shuffleDeck();
    EXPECT_EQ(deck.cardValuesList, (std::vector<CardValue>{{1, 8}}));
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SeededRandom seeded(seed);
        Deck two(false, seeded);
        two.cardValuesList = {{1, 8}, {2, 9}};
        two.shuffleDeck();
        // Two cards have just one arrangement in which both move, so the result is the same for
        // every seed.
        EXPECT_EQ(two.cardValuesList, (std::vector<CardValue>{{2, 9}, {1, 8}}));
    }
}

TEST(DeckDeal, ShowsWithoutTakingAndReportsOutsideIndicesAsNoCard) {
    SeededRandom random(3);
    Deck deck(true, random);
    EXPECT_TRUE(deck.showCardValue(-1).isNone());
    // The count is one past the last valid index, the nearest miss at the upper end.
    EXPECT_TRUE(deck.showCardValue(deck.getDeckCount()).isNone());
    const CardValue next = deck.showCardValue(0);
    const CardValue after = deck.showCardValue(1);
    EXPECT_EQ(deck.getDeckCount(), 30);
    // Showing took nothing, so dealing gives the card shown at 0, and the one shown at 1 then
    // moves up to the front.
    EXPECT_EQ(deck.dealCardValue(), next);
    EXPECT_EQ(deck.showCardValue(0), after);
}

TEST(DeckDeal, EmptiesFrontFirstAndThenGivesNoCard) {
    SeededRandom random(4);
    Deck deck(false, random);
    // Copied before dealing, because each deal shortens the deck's list.
    const auto shuffled = deck.cardValuesList;
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(deck.dealCardValue(), shuffled[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(deck.getDeckCount(), 15);
    EXPECT_TRUE(deck.hasCardValues());
    for (int i = 0; i < 15; ++i) {
        deck.dealCardValue();
    }
    EXPECT_EQ(deck.getDeckCount(), 0);
    EXPECT_FALSE(deck.hasCardValues());
    // Dealing from an empty deck is allowed and gives the no-card value.
    EXPECT_TRUE(deck.dealCardValue().isNone());
}

}  // namespace
}  // namespace th
