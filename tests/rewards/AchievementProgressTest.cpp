// Progress records and the class-wide Increment and Decrement that move them by id.
#include <gtest/gtest.h>

#include <string>

#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"
#include "profile/UserProfileManager.h"
#include "rewards/AchievementInterface.h"
#include "rewards/ProgressRecord.h"

namespace th {
namespace {

// Covers the text form of an achievement's progress and the two operations that change it in the
// store. A record is parsed from its text, changed and written back under its id, so the tests
// compare whole strings as well as values. Parsing throws on bad text, whereas Increment and
// Decrement log the problem and leave the stored text alone. The second half needs the profile
// manager's store bound first, which its fixture does.
TEST(ProgressRecordTest, IsWrittenInExactlyOneForm) {
    EXPECT_EQ((ProgressRecord{0, false}.toText()), R"({"progress":"0","isClaimed":"False"})");
    EXPECT_EQ((ProgressRecord{12, true}.toText()), R"({"progress":"12","isClaimed":"True"})");
}

TEST(ProgressRecordTest, ReadsTheRecordsOfTheGameAndOthersLikeThem) {
    struct Case {
        const char* text;
        ProgressRecord expected;
    };
    const Case cases[] = {
        {R"({"progress":"7","isClaimed":"False"})", {7, false}},
        {R"({"progress":"10","isClaimed":"True"})", {10, true}},
        {R"({ "isClaimed" : "False", "progress" : "3" })", {3, false}},
        {R"({"progress":"2","isClaimed":"false"})", {2, true}},  // only "False" is unclaimed
        {R"({"progress":"-4","isClaimed":"False"})", {-4, false}},
    };
    // Field order and extra spaces make no difference, but the claimed text is case-sensitive:
    // "false" reads as claimed.
    for (const Case& c : cases) {
        EXPECT_EQ(ProgressRecord::parse(c.text), c.expected) << c.text;
    }
}

TEST(ProgressRecordTest, RefusesTextThatIsNotARecord) {
    // Both fields must be present, and progress must be a quoted whole number that fits an int:
    // 99999999999 is too large, and a bare 5 is refused for lacking quotes.
    for (const char* text : {"", "{", "[1,2]", "\"5\"", R"({"progress":"x","isClaimed":"False"})",
                             R"({"progress":"1.5","isClaimed":"False"})",
                             R"({"progress":"99999999999","isClaimed":"False"})",
                             R"({"progress":5,"isClaimed":"False"})", R"({"isClaimed":"False"})",
                             R"({"progress":"5"})"}) {
        EXPECT_THROW(static_cast<void>(ProgressRecord::parse(text)), std::invalid_argument) << text;
    }
}

class AchievementInterfaceTest : public ::testing::Test {
  protected:
    AchievementInterfaceTest() {
        UserProfileManager::resetClassState();
        UserProfileManager::bindStore(store);
        Log::startCapture();
    }
    ~AchievementInterfaceTest() override {
        Log::stopCapture();
        UserProfileManager::resetClassState();
    }

    // The key is the plain decimal id, so id 101 is stored under "101".
    void put(int id, int progress, bool claimed) {
        store.setString(std::to_string(id), ProgressRecord{progress, claimed}.toText());
    }
    std::string record(int id) { return store.getString(std::to_string(id)); }

    MemorySettingsStore store;
};

TEST_F(AchievementInterfaceTest, IncrementCountsOneAndKeepsTheClaimedState) {
    put(1, 3, false);
    put(101, 9, true);
    AchievementInterface::Increment(1);
    AchievementInterface::Increment(101);
    AchievementInterface::Increment(1);
    EXPECT_EQ(record(1), R"({"progress":"5","isClaimed":"False"})");
    EXPECT_EQ(record(101), R"({"progress":"10","isClaimed":"True"})");
    // The log holds the record as it was read, 3, before the two increments take it to 5.
    EXPECT_TRUE(Log::capturedContains("Achievement 1 string {\"progress\":\"3\""));
}

TEST_F(AchievementInterfaceTest, DecrementCutsTenNotBelowZeroAndUnclaims) {
    struct Case {
        int progress;
        bool claimed;
        int expected;
    };
    // 25 becomes 15 and 11 becomes 1, while 7 stops at 0 instead of -3. The claimed flag is
    // cleared even where progress remains.
    const Case cases[] = {{7, false, 0}, {25, true, 15}, {10, true, 0}, {11, false, 1}};
    for (const Case& c : cases) {
        put(5, c.progress, c.claimed);
        AchievementInterface::Decrement(5);
        EXPECT_EQ(record(5), (ProgressRecord{c.expected, false}.toText())) << c.progress;
    }
}

// An unknown id is passed over, not created with a starting value.
TEST_F(AchievementInterfaceTest, AnIdWithoutARecordStaysWithoutOne) {
    AchievementInterface::Increment(2);
    AchievementInterface::Decrement(107);
    EXPECT_FALSE(store.hasKey("2"));
    EXPECT_FALSE(store.hasKey("107"));
}

TEST_F(AchievementInterfaceTest, AMalformedRecordIsLoggedAndLeftAsItIs) {
    // Valid JSON whose progress is not a number; the second text below is not JSON at all. Neither
    // may throw out of the call.
    const std::string broken = R"({"progress":"many","isClaimed":"False"})";
    store.setString("6", broken);
    store.setString("7", "not json");
    AchievementInterface::Decrement(6);
    AchievementInterface::Increment(7);
    EXPECT_EQ(record(6), broken);
    EXPECT_EQ(record(7), "not json");
    EXPECT_TRUE(Log::capturedContains("Exception While Decrement Achievement Id6 "));
    EXPECT_TRUE(Log::capturedContains("Exception : "));
}

TEST_F(AchievementInterfaceTest, ProgressAtTheTopOfTheRangeStaysThere) {
    // This is the largest 32-bit int; adding one would overflow, so the count has to stop here.
    store.setString("3", R"({"progress":"2147483647","isClaimed":"False"})");
    AchievementInterface::Increment(3);
    EXPECT_EQ(record(3), R"({"progress":"2147483647","isClaimed":"False"})");
}

}  // namespace
}  // namespace th
