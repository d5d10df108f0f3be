// The rules every settings store keeps, run on the in-memory store and on the SQLite file.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/MemorySettingsStore.h"
#include "platform/SettingsStore.h"
#include "services/store/SqliteSettingsStore.h"

namespace th {
namespace {

// Runs one set of rules against each implementation of SettingsStore, so callers can rely on the
// interface whichever store is behind it. A StoreKind pairs a name with a maker function; the
// fixture calls the maker with its own temp folder, and the tests then use nothing but the
// interface. The instantiation at the end lists the kinds, so another store is covered by adding
// one entry there.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<SettingsStore>(const std::filesystem::path&)> make;
};

class SettingsStoreContract : public ::testing::TestWithParam<StoreKind> {
  protected:
    void SetUp() override {
        store_ = GetParam().make(folder_.path());
        // A maker can hand back null, as when the SQLite file does not open. A fatal failure in
        // SetUp makes googletest skip the test body, which would otherwise call through the null
        // pointer.
        ASSERT_NE(store_, nullptr);
    }
    // Declared before store_ and so destroyed after it: the store is closed before its folder is
    // removed.
    test::TempFolder folder_;
    std::unique_ptr<SettingsStore> store_;
};

TEST_P(SettingsStoreContract, AbsentKeysReadZeroAndEmpty) {
    EXPECT_EQ(store_->getInt("coins"), 0);
    EXPECT_EQ(store_->getString("UeserName"), "");
    EXPECT_FALSE(store_->hasKey("coins"));
}

TEST_P(SettingsStoreContract, IntsAreStoredAndOverwritten) {
    // The same key is rewritten each time. Zero follows 10000 so that a store that skipped writing
    // a zero would still show the old value.
    for (const int value : {10000, 0, -1, INT_MIN, INT_MAX, 12}) {
        store_->setInt("bg", value);
        EXPECT_EQ(store_->getInt("bg"), value);
    }
    EXPECT_TRUE(store_->hasKey("bg"));
}

TEST_P(SettingsStoreContract, StringsAreStoredExactly) {
    // The explicit length of 10 (3 + 1 + 6) keeps the null character inside the text; a store that
    // passed values on as C strings would return only "nul".
    const std::vector<std::string> values = {"Guest",
                                             "",
                                             "1,4,7,",
                                             "Ünïcødé ♠♥",
                                             std::string("nul\0inside", 10),
                                             R"({"progress":"3","isClaimed":"False"})"};
    for (const auto& value : values) {
        store_->setString("UeserName", value);
        EXPECT_EQ(store_->getString("UeserName"), value);
    }
    // An empty string is a value, not an absent key.
    store_->setString("QuestList", "");
    EXPECT_TRUE(store_->hasKey("QuestList"));
}

TEST_P(SettingsStoreContract, AKeyHoldsOneTypeAndTheOtherReadsAbsent) {
    store_->setInt("5", 42);
    EXPECT_EQ(store_->getString("5"), "");
    store_->setString("5", "42");
    // The text "42" is not converted: writing a string replaces the int, which then reads as
    // absent.
    EXPECT_EQ(store_->getInt("5"), 0);
    EXPECT_EQ(store_->getString("5"), "42");
    store_->setInt("5", 7);
    EXPECT_EQ(store_->getString("5"), "");
    EXPECT_EQ(store_->getInt("5"), 7);
}

TEST_P(SettingsStoreContract, DeleteRemovesOnlyThatKey) {
    store_->setInt("LastReward", 3);
    store_->setString("LastRewardTime", "x");
    store_->deleteKey("LastReward");
    store_->deleteKey("never-written");
    EXPECT_FALSE(store_->hasKey("LastReward"));
    EXPECT_EQ(store_->getInt("LastReward"), 0);
    EXPECT_EQ(store_->getString("LastRewardTime"), "x");
}

TEST_P(SettingsStoreContract, KeysWithQuotesAndSqlAreStoredLiterally) {
    const std::vector<std::string> keys = {"'; DROP TABLE settings; --",
                                           "a\"b",
                                           "it's",
                                           "%",
                                           "a%",
                                           "ab",
                                           "_",
                                           "key = ?1 OR 1=1",
                                           "",
                                           "x)\n; DELETE FROM settings WHERE (1"};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Each key gets its own number, "%" 103 and "a%" 104 for instance, and reading starts
        // after the last write, so two keys that ended up in one row would show.
        store_->setInt(keys[i], static_cast<int>(i) + 100);
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store_->getInt(keys[i]), static_cast<int>(i) + 100) << "key " << keys[i];
    }
    EXPECT_FALSE(store_->hasKey("a"));
    // Taken as a pattern, "%" would match every key and the delete would empty the store.
    store_->deleteKey("%");
    EXPECT_TRUE(store_->hasKey("a%"));
    EXPECT_TRUE(store_->hasKey("ab"));
}

std::unique_ptr<SettingsStore> makeMemory(const std::filesystem::path&) {
    return std::make_unique<MemorySettingsStore>();
}

std::unique_ptr<SettingsStore> makeSqlite(const std::filesystem::path& folder) {
    return SqliteSettingsStore::open(folder).store;
}

INSTANTIATE_TEST_SUITE_P(Stores, SettingsStoreContract,
                         ::testing::Values(StoreKind{"Memory", makeMemory},
                                           StoreKind{"Sqlite", makeSqlite}),
                         [](const auto& suite) { return std::string(suite.param.name); });

}  // namespace
}  // namespace th
