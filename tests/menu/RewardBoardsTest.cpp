// The achievements and quest boards over the menu: rows from the store, claims that pay once in
// one transaction, the daily draw on a local clock, the dots, and the table's events that move
// every quest.
#include <set>
#include <string>

#include "AppFixture.h"
#include "platform/LocalClock.h"
#include "players/AutoPlayer.h"
#include "profile/UserProfileManager.h"
#include "rewards/AchievementInterface.h"
#include "rewards/DailyQuest.h"
#include "rewards/ProgressRecord.h"
#include "rewards/QuestDraw.h"

namespace th::test {
namespace {

// Drives the menu through its own buttons and compares what the screen shows with the records in
// the store. The fixture hands its clock to the engine's services before a screen opens; a test
// then moves the date and reopens the menu, taps or raises an event so that the boards look at it.
// Progress is written straight into the store and read back as raw text, so a change can be
// checked without the boards' help. Achievements and quests share that store and one record
// format, and differ by their ids.
constexpr const char* kAchievementRows = "AchievementBoard/Dialog/Content/Achievement ";
constexpr const char* kQuestRows = "QuestBoard/Dialog/Content/Quest ";

// Minutes and seconds keep the defaults of LocalDateTime; the test just after midnight sets them
// itself.
LocalDateTime at(int year, int month, int day, int hour = 10) {
    LocalDateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    return t;
}

class RewardBoardsTest : public AppFixture {
  protected:
    // The clock is a member, so it is already built when this body runs. Setting it here means
    // that even the first opening of the menu draws for the date below.
    RewardBoardsTest() { engine.services().setClock(clock); }

    // Replaces the whole record under the id's decimal text. A row already on screen keeps what it
    // was built from, so a test reopens the menu when the screen has to follow.
    void put(int id, int progress, bool claimed) {
        store.setString(std::to_string(id), ProgressRecord{progress, claimed}.toText());
    }
    // Returns the stored text unparsed, so the tests also pin its exact form, with numbers and
    // flags written as quoted strings.
    [[nodiscard]] std::string record(int id) { return store.getString(std::to_string(id)); }
    [[nodiscard]] static std::string row(const char* board, int id, const char* part) {
        return std::string(board) + std::to_string(id) + "/" + part;
    }
    // Opens the menu again, as coming back from the table does.
    void reopenMenu() {
        // Lets a test call this for its first opening too, as the loop over dates does.
        if (screen().empty()) {
            openMenu();
            return;
        }
        engine.loadScreen(MenuScreen::kName);
        driver.frame();  // the screen is replaced after the frame it is asked in
        ASSERT_TRUE(reach(MenuScreen::kName));
        driver.frame();  // and its components start on the next
    }
    // The stored list holds positions in the quest pool, not record ids; questIdAt turns one into
    // the other.
    [[nodiscard]] std::vector<int> todaysQuests() {
        return QuestDraw::parseList(store.getString(DailyQuest::QuestList), 10);
    }
    // Position 0 is record 101 and position 9 is record 110.
    [[nodiscard]] int questIdAt(int position) { return 101 + position; }
    [[nodiscard]] bool dotOn(const char* icon) {
        return shown(std::string("MainCanvas/") + icon + "/RewardDot");
    }

    // Ten in the morning leaves room to move five hours on and still be on the 24th.
    FixedLocalClock clock{at(2026, 12, 24)};
};

TEST_F(RewardBoardsTest, EveryEntryHasItsRecordBeforeAnyBoardIsShown) {
    // Progress made before the boards were first opened counts.
    AchievementInterface::Increment(2);
    AchievementInterface::Increment(109);
    EXPECT_EQ(record(2), R"({"progress":"1","isClaimed":"False"})");
    EXPECT_EQ(record(109), R"({"progress":"1","isClaimed":"False"})");
    // Achievement 1 was not incremented, yet it has a zero record: the entries are there before a
    // board is built.
    EXPECT_EQ(record(1), R"({"progress":"0","isClaimed":"False"})");
    openMenu();
    tap("AchievementsButton");
    EXPECT_EQ(text(row(kAchievementRows, 2, "Progress")), "1/1");
    EXPECT_TRUE(driver.tap(row(kAchievementRows, 2, "Claim")).ok);
}

// Each record put here is a different case: past the target, short of it, claimed already, and
// unreadable. Achievement 1 is left at its zero record.
TEST_F(RewardBoardsTest, ARowShowsItsRecordAgainstTheTarget) {
    put(3, 12, false);  // past the target of 10
    put(4, 7, false);
    put(5, 3, true);
    store.setString("6", "not json");
    openMenu();
    tap("AchievementsButton");
    ASSERT_TRUE(shown("AchievementBoard"));
    EXPECT_EQ(text(row(kAchievementRows, 1, "Name")), "Regular");
    EXPECT_EQ(text(row(kAchievementRows, 1, "Progress")), "0/25");
    // 12 against a target of 10 is shown as 10/10, and the next check sees that the store was
    // rewritten to 10 as well.
    EXPECT_EQ(text(row(kAchievementRows, 3, "Progress")), "10/10");
    EXPECT_EQ(record(3), R"({"progress":"10","isClaimed":"False"})") << "pinned at the target";
    EXPECT_EQ(text(row(kAchievementRows, 4, "Progress")), "7/50");
    EXPECT_EQ(text(row(kAchievementRows, 5, "Claim/Caption")), "Claimed");
    EXPECT_EQ(text(row(kAchievementRows, 6, "Progress")), "0/6");
    EXPECT_EQ(record(6), "not json") << "an unreadable record is shown as nothing and kept";
    EXPECT_GE(logged("Exception : achievement 6"), 1);
    // Row 3 is left out because it has reached its target and can be claimed. The others are short
    // of theirs, or claimed as 5 is.
    for (int id : {1, 4, 5, 6}) {
        EXPECT_FALSE(driver.tap(row(kAchievementRows, id, "Claim")).ok) << id;
    }
}

TEST_F(RewardBoardsTest, AClaimPaysOnceShowsTheNoticeAndStaysClaimed) {
    put(3, 10, false);
    openMenu();
    EXPECT_TRUE(dotOn("AchievementsButton"));
    tap("AchievementsButton");
    // Counted once the board is open, so that writes made while opening it, such as pinning a
    // record, do not blur the count for the claim.
    const long commits = store.commitCount();
    tap(row(kAchievementRows, 3, "Claim"));
    EXPECT_EQ(store.commitCount(), commits + 1) << "the coins and the record in one flush";
    // The new player's 10000 plus the reward of 3000.
    EXPECT_EQ(UserProfileManager::Coins(), 13000);
    EXPECT_EQ(store.ledger(1).back().reason, "reward");
    EXPECT_EQ(store.ledger(1).back().amount, 3000);
    EXPECT_TRUE(shown("AchievementReward"));
    EXPECT_EQ(text("AchievementRewardInfo"), "Got 3000 Chips");
    EXPECT_EQ(text("BadgeCoins"), "13000");
    EXPECT_EQ(record(3), R"({"progress":"10","isClaimed":"True"})");
    // The dot goes out with the claim itself; the menu has not been reopened.
    EXPECT_FALSE(dotOn("AchievementsButton"));

    tap("AchievementRewardYes");
    EXPECT_FALSE(shown("AchievementReward"));
    // Tried with the notice closed, so it is the claimed row that refuses the tap and not the
    // notice lying over it.
    EXPECT_FALSE(driver.tap(row(kAchievementRows, 3, "Claim")).ok);
    tap("CloseAchievements");
    tap("AchievementsButton");  // rebuilt from the store
    EXPECT_EQ(text(row(kAchievementRows, 3, "Claim/Caption")), "Claimed");
    EXPECT_FALSE(driver.tap(row(kAchievementRows, 3, "Claim")).ok);
    EXPECT_EQ(UserProfileManager::Coins(), 13000);
}

TEST_F(RewardBoardsTest, AClaimThatIsNotSavedPaysNothingAndCanBeMadeAgain) {
    put(2, 1, false);
    openMenu();
    tap("AchievementsButton");
    // The coins land, the record does not: the store keeps neither, as after a kill.
    store.failWrites(StoreFailure::IoError, 1);
    tap(row(kAchievementRows, 2, "Claim"));
    // Writes work again before the checks, so the second claim below meets a healthy store.
    store.failWrites(StoreFailure::None);
    EXPECT_EQ(UserProfileManager::Coins(), 10000);
    EXPECT_EQ(record(2), R"({"progress":"1","isClaimed":"False"})");
    EXPECT_FALSE(shown("AchievementReward"));
    // The same row is tapped without reopening the board: a failed claim must leave its button
    // usable. The 500 then comes on top of an untouched 10000.
    tap(row(kAchievementRows, 2, "Claim"));
    EXPECT_EQ(UserProfileManager::Coins(), 10500);
    EXPECT_EQ(text("AchievementRewardInfo"), "Got 500 Chips");
}

// The row was built while the reward was still open, so its button takes the tap. The claim has to
// read the record again at that moment; trusting what the row was built from would pay a second
// time.
TEST_F(RewardBoardsTest, ARowClaimedElsewhereSinceItWasShownPaysNothing) {
    put(2, 1, false);
    openMenu();
    tap("AchievementsButton");
    put(2, 1, true);  // claimed meanwhile, by another board of the same id
    tap(row(kAchievementRows, 2, "Claim"));
    EXPECT_EQ(UserProfileManager::Coins(), 10000);
    EXPECT_FALSE(shown("AchievementReward"));
    // The refused claim also brings the row up to date with the store.
    EXPECT_EQ(text(row(kAchievementRows, 2, "Claim/Caption")), "Claimed");
}

TEST_F(RewardBoardsTest, TheFirstOpeningDrawsThreeQuestsAndTheSameDayKeepsThem) {
    openMenu();
    const std::vector<int> drawn = todaysQuests();
    ASSERT_EQ(drawn.size(), 3U);
    // A set drops duplicates, so three elements left means three different quests.
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 3U);
    EXPECT_EQ(store.getInt(DailyQuest::LastDayQuest), 24);
    EXPECT_EQ(store.getString(DailyQuest::QuestList), QuestDraw::listText(drawn));
    EXPECT_EQ(logged("Date.day: 24 added"), 1);
    tap("QuestsButton");
    for (int p : drawn) {
        EXPECT_TRUE(shown(row(kQuestRows, questIdAt(p), "Name"))) << p;
    }

    // From 10:00 to 15:00, still the 24th.
    clock.advance(std::chrono::hours(5));
    reopenMenu();
    tap("QuestsButton");
    EXPECT_EQ(todaysQuests(), drawn);
    EXPECT_EQ(logged("Date.day: "), 1) << "no second draw the same day";
    EXPECT_GE(logged("Quest List :" + QuestDraw::listText(drawn)), 1);
    const GameObject* content = engine.find("QuestBoard/Dialog/Content");
    std::vector<std::string> order;
    // The content also holds rows that are switched off, so the active ones are gathered in child
    // order. That order must be the drawn one and not the order of ids: a draw of 7, 2, 5 has to
    // read Quest 108, Quest 103, Quest 106.
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        if (content->child(i).activeSelf()) {
            order.push_back(content->child(i).name());
        }
    }
    ASSERT_EQ(order.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(order[i], "Quest " + std::to_string(questIdAt(drawn[i])));
    }
}

// The expected values are those of ten taken off with a floor of zero: 14 becomes 4, while 2 and 1
// become 0. The claimed flag falls with it, and quests outside the day's draw are cut too. The
// records go in after the first opening has dated the 24th, so it is the reopening a day later
// that changes them.
TEST_F(RewardBoardsTest, ANewDayCutsEveryQuestOfThePoolOnce) {
    openMenu();
    put(103, 1, true);    // claimed yesterday
    put(108, 14, false);  // past the cut, and below its target of 5 after it
    put(110, 2, false);
    clock.advance(std::chrono::hours(24));
    reopenMenu();
    EXPECT_EQ(record(103), R"({"progress":"0","isClaimed":"False"})");
    EXPECT_EQ(record(108), R"({"progress":"4","isClaimed":"False"})");
    EXPECT_EQ(record(110), R"({"progress":"0","isClaimed":"False"})");
    EXPECT_EQ(store.getInt(DailyQuest::LastDayQuest), 25);
    // Stands for progress made on the 25th after the cut; another opening that day must leave it
    // alone.
    put(103, 1, false);
    reopenMenu();
    EXPECT_EQ(record(103), R"({"progress":"1","isClaimed":"False"})") << "cut once a day";
}

// Comparing day numbers is not enough. From 31 January to 1 February the number falls, so a test
// for a greater day would miss the change, and from 5 February to 5 March it stays the same. The
// stored day is 5 both times in the second case, so the month has to count as well.
TEST_F(RewardBoardsTest, ADifferentDateIsANewDayEvenOnTheSameDayOfTheMonth) {
    struct Case {
        LocalDateTime from;
        LocalDateTime to;
    };
    const Case cases[] = {
        {at(2027, 1, 31, 23), at(2027, 2, 1, 0)},  // the month wraps
        {at(2027, 2, 5), at(2027, 3, 5)},          // the same day of a later month
    };
    for (const Case& c : cases) {
        clock.set(c.from);
        // Opens the menu on the starting date first, so that day is drawn and cut before the
        // claimed record goes in. The cases share one store, and the second starts from what the
        // first left.
        reopenMenu();
        put(101, 1, true);
        clock.set(c.to);
        reopenMenu();
        EXPECT_EQ(record(101), R"({"progress":"0","isClaimed":"False"})") << c.to.month;
        EXPECT_EQ(store.getInt(DailyQuest::LastDayQuest), c.to.day);
    }
}

TEST_F(RewardBoardsTest, TheQuestBoardShownPastMidnightDrawsTheNewDay) {
    clock.set(at(2026, 12, 24, 23));
    openMenu();
    // Opening the menu on the 24th has already logged a draw, so only the difference tells what
    // the board's button did.
    const int before = logged("Date.day: ");
    clock.set(at(2026, 12, 25, 0));
    tap("QuestsButton");
    EXPECT_EQ(logged("Date.day: ") - before, 1);
    EXPECT_EQ(store.getInt(DailyQuest::LastDayQuest), 25);
}

TEST_F(RewardBoardsTest, WithTheMenuOpenOverMidnightTheNewDaysCutSparesWhatTheNewDayEarned) {
    LocalDateTime evening = at(2026, 12, 24, 23);
    evening.minute = 59;
    clock.set(evening);
    openMenu();
    put(102, 1, false);  // yesterday's gift, never claimed: the new day takes it
    LocalDateTime justAfter = at(2026, 12, 25, 0);
    justAfter.second = 14;
    clock.set(justAfter);
    tap("WheelButton");
    tap("WheelSpin");
    driver.advance(4.5);
    tap("CloseWheel");
    // The spin moves quest 101, and it is the first thing to touch a quest on the new day. The cut
    // has to be made and dated by then; if it waited for the board, opening the board would take
    // this 1 back to 0.
    EXPECT_EQ(record(101), R"({"progress":"1","isClaimed":"False"})") << "the spin at 00:00:14";

    tap("QuestsButton");
    EXPECT_EQ(store.getInt(DailyQuest::LastDayQuest), 25);
    EXPECT_EQ(record(101), R"({"progress":"1","isClaimed":"False"})") << "kept by the cut";
    EXPECT_EQ(record(102), R"({"progress":"0","isClaimed":"False"})") << "cut at the day change";
    EXPECT_EQ(logged("Date.day: 25 added"), 1) << "one draw for the day";
}

// Increments alone have to see the day change here, as no menu is opened.
TEST_F(RewardBoardsTest, ADayDrawnBeforeTheCutWasDatedIsNotCutAgainByItsQuests) {
    // A store from before the cut kept its own date: today was drawn and cut by the board.
    DailyQuest::kDay.mark(store, clock.now());
    put(101, 1, false);
    AchievementInterface::Increment(101);
    EXPECT_EQ(record(101), R"({"progress":"2","isClaimed":"False"})");
    clock.advance(std::chrono::hours(24));
    AchievementInterface::Increment(101);
    // The cut comes before the count: 2 is cut to 0 and then raised to 1. Counting first would
    // give 3 and cut it to 0.
    EXPECT_EQ(record(101), R"({"progress":"1","isClaimed":"False"})") << "the next day cuts";
}

TEST_F(RewardBoardsTest, AnOpenQuestBoardDrawsAgainWhenTheClockMovesOrTheAppComesBack) {
    clock.set(at(2026, 12, 24, 23));
    openMenu();
    tap("QuestsButton");
    const int before = logged("Date.day: ");
    clock.set(at(2026, 12, 25, 1));
    // Setting the clock tells the board nothing; this event is what makes an open board look at
    // the date again.
    engine.onLocalClockMoved.invoke();
    EXPECT_EQ(logged("Date.day: ") - before, 1);
    EXPECT_EQ(store.getInt(DailyQuest::LastDayQuest), 25);

    // The date changes while the app is in the background, and the return to the foreground is the
    // signal, without the clock event.
    engine.setInBackground(true);
    clock.set(at(2026, 12, 26, 9));
    engine.setInBackground(false);
    EXPECT_EQ(logged("Date.day: ") - before, 2);
    EXPECT_EQ(store.getInt(DailyQuest::LastDayQuest), 26);
    // The rows on screen must be those of the latest draw, although the board was not closed in
    // between.
    for (int p : todaysQuests()) {
        EXPECT_TRUE(shown(row(kQuestRows, questIdAt(p), "Name"))) << p;
    }
}

TEST_F(RewardBoardsTest, AQuestClaimShowsTheQuestBoardsNoticeAndClearsItsDot) {
    openMenu();
    // The draw decides which quest is tested, so neither its id nor its reward is known
    // beforehand. The coins are read before the claim, and the notice is compared with the
    // difference.
    const int id = questIdAt(todaysQuests().front());
    put(id, 5, false);  // at or past every quest's target
    reopenMenu();
    EXPECT_TRUE(dotOn("QuestsButton"));
    tap("QuestsButton");
    const int coins = UserProfileManager::Coins();
    tap(row(kQuestRows, id, "Claim"));
    EXPECT_TRUE(shown("QuestReward"));
    EXPECT_FALSE(shown("AchievementReward"));
    EXPECT_EQ(text("QuestRewardInfo"),
              "Got " + std::to_string(UserProfileManager::Coins() - coins) + " Chips");
    EXPECT_GT(UserProfileManager::Coins(), coins);
    EXPECT_EQ(text(row(kQuestRows, id, "Claim/Caption")), "Claimed");
    EXPECT_FALSE(dotOn("QuestsButton"));
    driver.back();
    EXPECT_FALSE(shown("QuestReward"));
    EXPECT_TRUE(shown("QuestBoard")) << "the back key closes the notice first";
    driver.back();
    EXPECT_FALSE(shown("QuestBoard"));
}

TEST_F(RewardBoardsTest, ADotWaitsOnlyForTodaysQuests) {
    openMenu();
    const std::vector<int> drawn = todaysQuests();
    // Finds the lowest position that was not drawn. With three drawn it is at most 3: a draw of 0,
    // 1, 4 gives 2, which is record 103.
    int other = 0;
    while (std::find(drawn.begin(), drawn.end(), other) != drawn.end()) {
        ++other;
    }
    put(questIdAt(other), 5, false);
    reopenMenu();
    EXPECT_FALSE(dotOn("QuestsButton")) << "done, but not one of today's";
}

TEST_F(RewardBoardsTest, TheTableMovesTheQuestsOfRoundsTipsAndWins) {
    AutoPlayer::enabled = true;
    openMenu();
    tap("Play");
    ASSERT_TRUE(reach("Game"));
    ASSERT_TRUE(driver.runUntil([&] { return shown("Tip Button"); }, 30.0));
    tap("Tip Button");
    EXPECT_EQ(record(110), R"({"progress":"1","isClaimed":"False"})");
    ASSERT_TRUE(driver.runUntil([&] { return screen() == "Scorecard"; }, 400.0));
    EXPECT_EQ(record(108), R"({"progress":"1","isClaimed":"False"})");
    EXPECT_EQ(record(1), R"({"progress":"1","isClaimed":"False"})");
    // The quest of wins in a row moves with every win, like the achievement of the first win.
    EXPECT_EQ(ProgressRecord::parse(record(107)).progress,
              ProgressRecord::parse(record(2)).progress);
    // The round may be won or lost, so the quest is compared with the profile's count of wins and
    // not with a fixed number.
    EXPECT_EQ(ProgressRecord::parse(record(107)).progress, UserProfileManager::MatchWin());
}

}  // namespace
}  // namespace th::test
