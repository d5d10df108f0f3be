// The rules every settings store keeps, run on the in-memory store and on the SQLite file.
#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MemoryShelf.h"
#include "TempFolder.h"
#include "backends/web/BrowserSettingsStore.h"
#include "platform/MemorySettingsStore.h"
#include "platform/SettingsStore.h"
#include "services/store/SqliteSettingsStore.h"

namespace th {
namespace {

// Runs one set of expectations against three settings stores, so that callers of the SettingsStore
// interface can be given one store or another. A StoreKind pairs a name with a factory; the
// fixture calls the factory before a test body, and the instantiation at the end repeats the tests
// for each kind. The test bodies speak only through the base interface, so a rule asserted here
// binds all three stores. They count on a store that starts empty, with no keys and no ledger
// rows.
struct StoreKind {
    const char* name;
    // Gets the fixture's folder, which a store without files ignores. A null result means the
    // store could not be opened, and SetUp stops there.
    std::function<std::unique_ptr<SettingsStore>(const std::filesystem::path&)> make;
};

class SettingsStoreContract : public ::testing::TestWithParam<StoreKind> {
  protected:
    void SetUp() override {
        store_ = GetParam().make(folder_.path());
        // A fatal failure in SetUp makes GoogleTest skip the test body, which is why the tests use
        // store_ without checking it.
        ASSERT_NE(store_, nullptr);
    }
    // Declared before store_ and therefore destroyed after it: the SQLite store closes its file
    // while the folder object still exists.
    test::TempFolder folder_;
    std::unique_ptr<SettingsStore> store_;
};

TEST_P(SettingsStoreContract, AbsentKeysReadZeroAndEmpty) {
    EXPECT_EQ(store_->getInt("coins"), 0);
    EXPECT_EQ(store_->getString("UeserName"), "");
    EXPECT_FALSE(store_->hasKey("coins"));
}

TEST_P(SettingsStoreContract, IntsAreStoredAndOverwritten) {
    // The limits of int show that nothing is narrowed on the way, and the closing 12 that a long
    // number is replaced whole by a short one.
    for (const int value : {10000, 0, -1, INT_MIN, INT_MAX, 12}) {
        store_->setInt("bg", value);
        EXPECT_EQ(store_->getInt("bg"), value);
    }
    EXPECT_TRUE(store_->hasKey("bg"));
}

TEST_P(SettingsStoreContract, StringsAreStoredExactly) {
    // The text with a zero byte needs its length spelled out: 3 for "nul", 1 for the zero and 6
    // for "inside" make 10. Built from the pointer alone it would end after 3 characters and test
    // nothing special.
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
    // Setting a key replaces its type along with its value. The text "42" is not converted when
    // read as a number: getInt gives 0, just as for a key that is absent.
    store_->setString("5", "42");
    EXPECT_EQ(store_->getInt("5"), 0);
    EXPECT_EQ(store_->getString("5"), "42");
    store_->setInt("5", 7);
    EXPECT_EQ(store_->getString("5"), "");
    EXPECT_EQ(store_->getInt("5"), 7);
}

TEST_P(SettingsStoreContract, DeleteRemovesOnlyThatKey) {
    store_->setInt("LastReward", 3);
    store_->setString("LastRewardTime", "x");
    // "LastReward" is also the beginning of "LastRewardTime", so a delete that matched by prefix
    // would take both.
    store_->deleteKey("LastReward");
    store_->deleteKey("never-written");
    EXPECT_FALSE(store_->hasKey("LastReward"));
    EXPECT_EQ(store_->getInt("LastReward"), 0);
    EXPECT_EQ(store_->getString("LastRewardTime"), "x");
}

TEST_P(SettingsStoreContract, KeysWithQuotesAndSqlAreStoredLiterally) {
    // Quotes, statement ends and a parameter marker would break a query built by joining strings,
    // and % and _ are wildcards in a LIKE pattern. "a%" and "ab" sit side by side because a
    // pattern match would confuse them. The empty key counts as a key like the others.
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
        // Numbering from 100 gives the ten keys the values 100 to 109, none of which is the 0 that
        // an absent key reads as.
        store_->setInt(keys[i], static_cast<int>(i) + 100);
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store_->getInt(keys[i]), static_cast<int>(i) + 100) << "key " << keys[i];
    }
    EXPECT_FALSE(store_->hasKey("a"));
    // Taken as a pattern, "%" would match every key and empty the store.
    store_->deleteKey("%");
    EXPECT_TRUE(store_->hasKey("a%"));
    EXPECT_TRUE(store_->hasKey("ab"));
}

TEST_P(SettingsStoreContract, ACommittedTransactionKeepsAllItsWrites) {
    store_->setInt("coins", 10000);
    // The scope is tied to the store, not to the calls: writes made through store_ from here on
    // belong to it, while the 10000 above is already committed.
    SettingsStore::Transaction transaction(*store_);
    store_->setInt("coins", 9500);
    store_->appendLedger("stake", -500, 9500);
    store_->setInt("match", 1);
    // Reads inside the transaction see its own writes.
    EXPECT_EQ(store_->getInt("coins"), 9500);
    EXPECT_TRUE(transaction.commit());
    EXPECT_EQ(store_->getInt("coins"), 9500);
    EXPECT_EQ(store_->getInt("match"), 1);
    const auto ledger = store_->ledger(10);
    ASSERT_EQ(ledger.size(), 1U);
    EXPECT_EQ(ledger[0].reason, "stake");
    EXPECT_EQ(ledger[0].amount, -500);
    EXPECT_EQ(ledger[0].balance, 9500);
    // appendLedger is given no time, so the store has to fill it in.
    EXPECT_FALSE(ledger[0].time.empty());
}

// Left without commit, at any depth, the whole outer transaction is undone: values and ledger.
TEST_P(SettingsStoreContract, AnUncommittedScopeUndoesTheWholeTransaction) {
    store_->setInt("coins", 10000);
    store_->appendLedger("start", 10000, 10000);
    // The two passes end the inner scope differently but must leave the same state. Uncommitted,
    // it makes the outer commit fail; committed, it is still undone because the outer scope never
    // commits. The second pass also shows that a rollback leaves the store fit for a new
    // transaction.
    for (const bool innerCommits : {false, true}) {
        {
            SettingsStore::Transaction outer(*store_);
            store_->setInt("coins", 9500);
            store_->appendLedger("stake", -500, 9500);
            {
                SettingsStore::Transaction inner(*store_);
                store_->setString("UeserName", "Mara");
                store_->deleteKey("coins");
                if (innerCommits) {
                    EXPECT_TRUE(inner.commit());
                }
            }
            EXPECT_TRUE(store_->inTransaction());
            if (!innerCommits) {
                EXPECT_FALSE(outer.commit()) << "an inner scope was left uncommitted";
            }
        }
        EXPECT_FALSE(store_->inTransaction());
        EXPECT_EQ(store_->getInt("coins"), 10000);
        EXPECT_FALSE(store_->hasKey("UeserName"));
        // The remaining row is "start", written before either transaction.
        EXPECT_EQ(store_->ledger(10).size(), 1U);
    }
}

TEST_P(SettingsStoreContract, ATransactionIsOneCommitAndALoneWriteIsOne) {
    // Later counts are compared with this one, so the test does not depend on where a store's
    // counter begins.
    const long before = store_->commitCount();
    store_->setInt("coins", 1);
    EXPECT_EQ(store_->commitCount(), before + 1);
    {
        SettingsStore::Transaction outer(*store_);
        for (int i = 0; i < 7; ++i) {
            SettingsStore::Transaction inner(*store_);
            store_->setInt("key" + std::to_string(i), i);
            store_->appendLedger("payout", i, i);
            inner.commit();
        }
        // Seven inner commits and fourteen writes have gone by, and the count has not moved.
        EXPECT_EQ(store_->commitCount(), before + 1);
        outer.commit();
    }
    EXPECT_EQ(store_->commitCount(), before + 2);
    EXPECT_EQ(store_->lastFailure().kind, StoreFailure::None);
}

TEST_P(SettingsStoreContract, TheLedgerGivesItsLatestEntriesOldestFirst) {
    EXPECT_TRUE(store_->ledger(5).empty());
    for (int i = 1; i <= 6; ++i) {
        // The amounts run from 1 to 6 and the balances from 100 to 600, so the latest three
        // entries are 4, 5 and 6, with 4 in front.
        store_->appendLedger(i % 2 == 0 ? "payout" : "stake", i, 100 * i);
    }
    const auto last = store_->ledger(3);
    ASSERT_EQ(last.size(), 3U);
    EXPECT_EQ(last[0].amount, 4);
    EXPECT_EQ(last[2].amount, 6);
    EXPECT_EQ(last[2].balance, 600);
    EXPECT_EQ(store_->ledger(100).size(), 6U);
}

TEST_P(SettingsStoreContract, RawReadsTellTheTypeStored) {
    store_->setInt("coins", -7);
    store_->setString("match", "12");
    const StoredValue number = store_->getRaw("coins");
    EXPECT_EQ(number.kind, StoredValue::Kind::Integer);
    EXPECT_EQ(number.integer, -7);
    const StoredValue text = store_->getRaw("match");
    EXPECT_EQ(text.kind, StoredValue::Kind::Text);
    EXPECT_EQ(text.text, "12");
    EXPECT_EQ(store_->getRaw("win").kind, StoredValue::Kind::Absent);
}

TEST_P(SettingsStoreContract, ACopyKeepsTheValueAndItsTypeAndCanBeUndone) {
    store_->setInt("coins", -7);
    store_->setString("UeserName", "Ada \"x\"");
    // The copy's target already holds a text, so copying an integer onto it must replace the type
    // as well as the value.
    store_->setString("coins.broken", "older");
    store_->copyKey("coins", "coins.broken");
    store_->copyKey("UeserName", "name.copy");
    store_->copyKey("absent", "match");
    const StoredValue number = store_->getRaw("coins.broken");
    EXPECT_EQ(number.kind, StoredValue::Kind::Integer);
    EXPECT_EQ(number.integer, -7);
    EXPECT_EQ(store_->getString("name.copy"), "Ada \"x\"");
    EXPECT_FALSE(store_->hasKey("match")) << "copying nothing writes nothing";
    EXPECT_EQ(store_->getInt("coins"), -7) << "the original stays";
    {
        SettingsStore::Transaction undone(*store_);
        // Inside the scope this puts a text over the -7; leaving without commit must bring the
        // integer back.
        store_->copyKey("UeserName", "coins.broken");
    }
    EXPECT_EQ(store_->getInt("coins.broken"), -7);
}

std::unique_ptr<SettingsStore> makeMemory(const std::filesystem::path&) {
    return std::make_unique<MemorySettingsStore>();
}

std::unique_ptr<SettingsStore> makeSqlite(const std::filesystem::path& folder) {
    // The error text is dropped here; a failed open reaches SetUp as a null store.
    return SqliteSettingsStore::open(folder).store;
}

// The shelves outlive their stores: each test runs in a process of its own.
std::unique_ptr<SettingsStore> makeBrowser(const std::filesystem::path&) {
    // The store is constructed from a reference to its shelf. Adding to the end of a deque leaves
    // references to earlier elements valid, which a growing vector would not.
    static std::deque<test::MemoryShelf> shelves;
    return std::make_unique<BrowserSettingsStore>(shelves.emplace_back());
}

// The kind's name becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Stores, SettingsStoreContract,
                         ::testing::Values(StoreKind{"Memory", makeMemory},
                                           StoreKind{"Sqlite", makeSqlite},
                                           StoreKind{"Browser", makeBrowser}),
                         [](const auto& suite) { return std::string(suite.param.name); });

}  // namespace
}  // namespace th
