// The table's lookup of face pictures by suit and rank.
#include "assets/FaceLayout.h"

#include <gtest/gtest.h>

namespace th {
namespace {

// Pins the numbering of the card faces in both directions: suit and rank to index, and index back
// to suit and rank.
TEST(FaceLayout, MapsSuitAndRankToTheTablesIndex) {
    struct Case {
        int suit;
        int rank;
        int index;
    };
    // Suits 1 and 2 take seven indices each, so suit 3 starts at 14 with its seven, and 3/8
    // follows at 15. A seven keeps one index under its low and high rank, and pairs that are no
    // card give -1.
    const Case cases[] = {
        {1, 8, 0},  {1, 14, 6},  {2, 8, 7},  {2, 14, 13}, {3, 7, 14}, {3, 16, 14},
        {3, 8, 15}, {3, 14, 21}, {4, 7, 22}, {4, 15, 22}, {4, 8, 23}, {4, 14, 29},
        {0, 0, -1}, {1, 7, -1},  {5, 9, -1}, {2, 17, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FaceLayout::index(c.suit, c.rank), c.index) << c.suit << "/" << c.rank;
    }
}

TEST(FaceLayout, EveryIndexNamesTheCardThatMapsBackToIt) {
    for (int i = 0; i < FaceLayout::count; ++i) {
        EXPECT_EQ(FaceLayout::index(FaceLayout::suit(i), FaceLayout::rank(i)), i) << i;
    }
    EXPECT_EQ(FaceLayout::suit(14), 3);
    EXPECT_EQ(FaceLayout::rank(14), 7);
    EXPECT_EQ(FaceLayout::suit(22), 4);
    EXPECT_EQ(FaceLayout::rank(22), 7);
}

}  // namespace
}  // namespace th
