// The daily draw of three quests and the stored list that names them.
#include "rewards/QuestDraw.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "platform/Random.h"

namespace th {
namespace {

TEST(QuestDrawTest, DrawsThreeDistinctPositionsOfTheFirstTen) {
    std::array<int, QuestDraw::kPoolDrawn> seen{};
    SeededRandom random(11);
    constexpr int kDays = 3000;
    for (int day = 0; day < kDays; ++day) {
        const std::vector<int> drawn = QuestDraw::draw(random);
        ASSERT_EQ(drawn.size(), 3U);
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 3U);
        for (int p : drawn) {
            ASSERT_GE(p, 0);
            ASSERT_LT(p, QuestDraw::kPoolDrawn);
            ++seen[static_cast<std::size_t>(p)];
        }
    }
    // Each position turns up on about three days in ten.
    for (int count : seen) {
        EXPECT_NEAR(count, kDays * 3 / 10, kDays * 3 / 100);
    }
}

TEST(QuestDrawTest, TheStoredListEndsEveryPositionWithAComma) {
    EXPECT_EQ(QuestDraw::listText({4, 0, 7}), "4,0,7,");
    EXPECT_EQ(QuestDraw::listText({}), "");
}

TEST(QuestDrawTest, ReadsBackTheListAndSkipsWhatIsNotAPosition) {
    struct Case {
        const char* text;
        std::vector<int> positions;
    };
    const Case cases[] = {
        {"4,0,7,", {4, 0, 7}},    {"", {}},
        {"4,0,7", {4, 0}},         // what follows the last comma is not a position
        {"4,x,12,-1,9,", {4, 9}},  // damaged pieces and positions past the pool
        {" 3,5,", {5}},           {",,2,", {2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuestDraw::parseList(c.text, 10), c.positions) << c.text;
    }
}

}  // namespace
}  // namespace th
