// The authored achievements and quests, and the records every one of them has from the start.
#include "rewards/AchievementCatalog.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/MemorySettingsStore.h"
#include "rewards/ProgressRule.h"
#include "rewards/QuestDraw.h"

namespace th {
namespace {

// Checks the authored achievement and quest tables, then the records the catalogue creates for
// them. A record is JSON text in the settings store, kept under the entry's id written as text,
// such as "103". writeMissingRecords goes by whether the key exists, so it can run repeatedly
// without touching progress.
TEST(AchievementCatalogTest, ListsTheGameIdsWithTargetsAndRewards) {
    std::vector<int> ids;
    for (const auto& a : AchievementCatalog::achievements()) {
        ids.push_back(a.id);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    std::set<int> quests;
    for (const auto& q : AchievementCatalog::questPool()) {
        quests.insert(q.id);
        // A quest starts each day from 0 only while its target is within the cut.
        EXPECT_LE(q.condition, ProgressRule::kCut) << q.id;
    }
    // The set drops repeated ids, so this counts distinct quests and fails if two share an id.
    EXPECT_EQ(quests.size(), static_cast<std::size_t>(QuestDraw::kPoolDrawn));
    EXPECT_EQ(*quests.begin(), 101);
    EXPECT_EQ(*quests.rbegin(), 110);
    for (const auto* list :
         {&AchievementCatalog::achievements(), &AchievementCatalog::questPool()}) {
        for (const auto& a : *list) {
            EXPECT_FALSE(a.name.empty()) << a.id;
            EXPECT_FALSE(a.description.empty()) << a.id;
            EXPECT_GT(a.reward, 0) << a.id;
            EXPECT_GT(a.condition, 0) << a.id;
        }
    }
}

TEST(AchievementCatalogTest, WritesTheFreshRecordOnlyWhereThereIsNone) {
    MemorySettingsStore store;
    store.setString("2", R"({"progress":"1","isClaimed":"True"})");
    // Unreadable on purpose: a key that exists counts as a record whatever its text, so this must
    // not be replaced.
    store.setString("103", "not json");
    const long before = store.commitCount();
    AchievementCatalog::writeMissingRecords(store);
    EXPECT_EQ(store.commitCount(), before + 1) << "all in one flush";
    EXPECT_EQ(store.getString("1"), R"({"progress":"0","isClaimed":"False"})");
    EXPECT_EQ(store.getString("110"), R"({"progress":"0","isClaimed":"False"})");
    EXPECT_EQ(store.getString("2"), R"({"progress":"1","isClaimed":"True"})");
    EXPECT_EQ(store.getString("103"), "not json") << "an unreadable record is not lost";
    // Achievement ids end at 7 and quest ids start at 101, so nothing between them gets a record.
    EXPECT_FALSE(store.hasKey("8"));

    AchievementCatalog::writeMissingRecords(store);
    EXPECT_EQ(store.commitCount(), before + 1) << "nothing missing, nothing written";
}

}  // namespace
}  // namespace th
