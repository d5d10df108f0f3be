// The opponents' names and pictures: kept for the rounds of a table, drawn anew for a new table.
#include <gtest/gtest.h>

#include <set>

#include "SeatsFixture.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "players/Bot.h"
#include "players/RandomPlayerManager.h"

namespace th {
namespace {

// Re-opens the seats' scene with TableState::firstRound set one way or the other, then compares
// the manager's static names and picture numbers with what the labels and seats show. The statics
// outlive a reload, so values copied after one opening can be held against the next. A planted
// sentinel name stands until a draw replaces it, which tells a real draw from a kept value.
constexpr const char* kSentinel = "Nobody Here";

class RandomPlayerManagerTest : public SeatsFixture {
  protected:
    // Splits the manager's own string once, on first use, so the tests follow the list instead of
    // keeping a copy of it.
    [[nodiscard]] static const std::vector<std::string>& listed() {
        static const std::vector<std::string> names =
            RandomPlayerManager::splitNames(RandomPlayerManager::playerNamesString);
        return names;
    }
    [[nodiscard]] static bool isListed(const std::string& name) {
        return std::find(listed().begin(), listed().end(), name) != listed().end();
    }
    // A new table (firstRound) or the next round of the same table.
    void openRound(bool newTable) {
        // Must be set before the scene opens, because the draw happens during the opening; the
        // fixture's SetUp leaves it false.
        TableState::firstRound = newTable;
        openTable();
    }
    [[nodiscard]] std::string seatPicture(int seat) const {
        return bot(seat).playerImage->picture()->name;
    }
};

TEST_F(RandomPlayerManagerTest, TheListHoldsFiftyDistinctTwoWordNames) {
    ASSERT_EQ(listed().size(), 50U);
    EXPECT_EQ(std::set<std::string>(listed().begin(), listed().end()).size(), 50U);
    for (const std::string& name : listed()) {
        // One space, neither first nor last: "Ada Lovelace" has it at 3, 4 is less than the length
        // 12, and no other space follows from 4 on.
        const auto space = name.find(' ');
        EXPECT_TRUE(space != std::string::npos && space > 0 && space + 1 < name.size() &&
                    name.find(' ', space + 1) == std::string::npos)
            << "\"" << name << "\"";
    }
}

TEST_F(RandomPlayerManagerTest, ANewTableDrawsTheOpponentsAndLaterRoundsKeepThem) {
    RandomPlayerManager::pOneName = kSentinel;
    RandomPlayerManager::pTwoName = kSentinel;
    openRound(true);
    EXPECT_TRUE(Log::capturedContains("Total PLayer Names: 50"));
    // Copies, since the statics themselves would change along with an unwanted second draw and
    // hide it.
    const std::string one = RandomPlayerManager::pOneName;
    const std::string two = RandomPlayerManager::pTwoName;
    const int oneDp = RandomPlayerManager::pOneDp;
    const int twoDp = RandomPlayerManager::pTwoDp;
    EXPECT_TRUE(isListed(one)) << one;
    EXPECT_TRUE(isListed(two)) << two;
    EXPECT_EQ(label("Seat1Name"), one);
    EXPECT_EQ(label("Seat2Name"), two);
    EXPECT_EQ(bot(1).playerName, one);
    // The fixture names picture k "avatar k", so the name reveals which number the seat used.
    EXPECT_EQ(seatPicture(1), "avatar " + std::to_string(oneDp));
    EXPECT_EQ(seatPicture(2), "avatar " + std::to_string(twoDp));

    for (int round = 2; round <= 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        openRound(false);
        EXPECT_EQ(label("Seat1Name"), one);
        EXPECT_EQ(label("Seat2Name"), two);
        EXPECT_EQ(seatPicture(1), "avatar " + std::to_string(oneDp));
        EXPECT_EQ(seatPicture(2), "avatar " + std::to_string(twoDp));
    }

    // Without the sentinel, a name left over from the earlier table would also be found in the
    // list and pass for a new draw.
    RandomPlayerManager::pOneName = kSentinel;
    openRound(true);
    EXPECT_TRUE(isListed(RandomPlayerManager::pOneName)) << "a new table draws again";
    EXPECT_EQ(label("Seat1Name"), RandomPlayerManager::pOneName);
}

TEST_F(RandomPlayerManagerTest, OpponentsNeverGetOneOfThePlayersFourAvatars) {
    std::set<std::string> names;
    for (int table = 0; table < 25; ++table) {
        openRound(true);
        for (int dp : {RandomPlayerManager::pOneDp, RandomPlayerManager::pTwoDp}) {
            EXPECT_GE(dp, RandomPlayerManager::kFirstOpponentAvatar);
            // 12 is the fixture's avatarCount, one past the last picture number.
            EXPECT_LT(dp, 12);
        }
        names.insert(RandomPlayerManager::pOneName);
    }
    // Two different names in 25 tables are enough; a single one would mean that the same draw is
    // repeated each time.
    EXPECT_GT(names.size(), 1U) << "each new table draws";
}

}  // namespace
}  // namespace th
