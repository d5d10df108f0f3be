// The rank names the game's texts use, one table for the corner index and the sentence word.
#include <gtest/gtest.h>

#include "cards/RankNames.h"

namespace th {
namespace {

struct RankCase {
    int rank;
    const char* index;
    const char* word;
};

TEST(RankNamesTest, EveryRankOfTheDeckAndTheRaisedSevensHaveTheirNames) {
    const RankCase cases[] = {
        {7, "7", "7"},     {8, "8", "8"},      {10, "10", "10"},
        {11, "J", "Jack"}, {12, "Q", "Queen"}, {13, "K", "King"},
        {14, "A", "Ace"},  {15, "7", "7"},     {16, "7", "7"},
    };
    for (const RankCase& c : cases) {
        EXPECT_EQ(rankIndex(c.rank), c.index) << c.rank;
        EXPECT_EQ(rankWord(c.rank), c.word) << c.rank;
    }
}

}  // namespace
}  // namespace th
