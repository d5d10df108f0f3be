// The SQLite store when writes fail (a full disk, a store turned read-only) or the process is
// killed mid-transaction, and values the game never writes (wide numbers, reals, blobs).
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/Log.h"
#include "profile/StoredValues.h"
#include "profile/UserProfileManager.h"
#include "services/store/SqliteSettingsStore.h"

namespace th {
namespace {

using namespace std::chrono_literals;

class SqliteStoreFailureTest : public ::testing::Test {
  protected:
    void TearDown() override {
        UserProfileManager::resetClassState();
        Log::stopCapture();
    }
    [[nodiscard]] std::unique_ptr<SqliteSettingsStore> openStore() const {
        auto opened = SqliteSettingsStore::open(folder_.path(), 50ms);
        EXPECT_EQ(opened.error, "");
        return std::move(opened.store);
    }
    // Runs SQL on the closed store file directly, as an outside editor would.
    void edit(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((folder_.path() / SqliteSettingsStore::fileName).c_str(), &db),
                  SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << (error != nullptr ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }
    test::TempFolder folder_;
};

struct Refusal {
    const char* name;
    std::function<void(SqliteSettingsStore&)> turnBad;
    StoreFailure kind;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

class RefusedWrites : public SqliteStoreFailureTest,
                      public ::testing::WithParamInterface<Refusal> {};

// Each refused write is told as it happens with its kind; what was saved before stays.
TEST_P(RefusedWrites, AreToldWithTheirKindAndKeepWhatWasSaved) {
    {
        auto store = openStore();
        store->setInt("coins", 10000);
        store->appendLedger("start", 10000, 10000);
        std::vector<StoreFailure> told;
        store->setFailureListener([&told](const StoreFailureReport& r) { told.push_back(r.kind); });
        GetParam().turnBad(*store);
        store->setString("big", std::string(256 * 1024, 'x'));
        {
            SettingsStore::Transaction round(*store);
            store->setInt("coins", 9500);
            store->appendLedger("stake", -500, 9500);
            store->setString("big", std::string(256 * 1024, 'y'));
            store->setInt("match", 1);
            EXPECT_FALSE(round.commit());
        }
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.front(), GetParam().kind);
        EXPECT_EQ(store->lastFailure().kind, GetParam().kind);
        EXPECT_FALSE(store->lastFailure().action.empty());
        EXPECT_EQ(store->getInt("coins"), 10000);
    }
    auto store = openStore();
    EXPECT_EQ(store->getInt("coins"), 10000);
    EXPECT_FALSE(store->hasKey("big"));
    EXPECT_FALSE(store->hasKey("match"));
    ASSERT_EQ(store->ledger(10).size(), 1U);
    EXPECT_EQ(store->ledger(10)[0].balance, 10000);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, RefusedWrites,
    ::testing::Values(
        // The file may not grow by a page: the store's own stand-in for a full disk.
        Refusal{"DiskFull", [](SqliteSettingsStore& s) { ASSERT_TRUE(s.limitPages(1)); },
                StoreFailure::DiskFull},
        Refusal{"ReadOnlyAfterOpening",
                [](SqliteSettingsStore& s) { ASSERT_TRUE(s.refuseWrites()); },
                StoreFailure::ReadOnly}),
    [](const auto& suite) { return std::string(suite.param.name); });

TEST(SqliteStoreFailureKinds, FollowTheResultCodeAndTheSystemError) {
    struct Case {
        int code;
        int systemErrno;
        StoreFailure kind;
    };
    const Case cases[] = {
        {SQLITE_FULL, 0, StoreFailure::DiskFull},
        {SQLITE_IOERR_WRITE, ENOSPC, StoreFailure::DiskFull},
        {SQLITE_READONLY, 0, StoreFailure::ReadOnly},
        {SQLITE_READONLY_DBMOVED, 0, StoreFailure::ReadOnly},
        {SQLITE_IOERR_FSYNC, EROFS, StoreFailure::ReadOnly},
        {SQLITE_IOERR_WRITE, EIO, StoreFailure::IoError},
        {SQLITE_IOERR_FSYNC, 0, StoreFailure::IoError},
        {SQLITE_CORRUPT, 0, StoreFailure::Damaged},
        // A stale errno does not turn an unrelated error into a full disk.
        {SQLITE_CONSTRAINT, ENOSPC, StoreFailure::Other},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SqliteSettingsStore::classify(c.code, c.systemErrno), c.kind)
            << "code " << c.code << " errno " << c.systemErrno;
    }
}

// A child moves coins in transactions without end and is killed mid-burst: the balance on file
// always has its ledger row, and the rows add up to it.
TEST_F(SqliteStoreFailureTest, AKilledTransactionNeverLeavesCoinsWithoutTheirLedgerRow) {
    {
        auto store = openStore();
        store->setInt("coins", 10000);
        store->appendLedger("start", 10000, 10000);
    }
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(channel[0]);
        auto store = SqliteSettingsStore::open(folder_.path(), 50ms).store;
        if (store == nullptr) {
            _exit(3);
        }
        for (int i = 1;; ++i) {
            SettingsStore::Transaction round(*store);
            const int amount = i % 3 == 0 ? 1500 : -500;
            const int coins = store->getInt("coins") + amount;
            store->setInt("coins", coins);
            store->setInt("match", i);
            store->setString("filler", std::string(static_cast<std::size_t>(i % 7) * 1000, 'f'));
            store->appendLedger(amount > 0 ? "payout" : "stake", amount, coins);
            round.commit();
            if (write(channel[1], &i, sizeof i) != sizeof i) {
                _exit(4);
            }
        }
    }
    close(channel[1]);
    int done = 0;
    int reported = 0;
    while (reported < 200 && read(channel[0], &done, sizeof done) == sizeof done) {
        reported = done;
    }
    kill(child, SIGKILL);
    close(channel[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exit status " << WEXITSTATUS(status);

    auto store = openStore();
    ASSERT_NE(store, nullptr);
    const auto ledger = store->ledger(1'000'000);
    ASSERT_FALSE(ledger.empty());
    long long sum = 0;
    for (const LedgerEntry& entry : ledger) {
        sum += entry.amount;
    }
    EXPECT_EQ(store->getInt("coins"), ledger.back().balance);
    EXPECT_EQ(sum, ledger.back().balance);
    EXPECT_EQ(static_cast<int>(ledger.size()) - 1, store->getInt("match"));
    EXPECT_GE(store->getInt("match"), reported);
}

std::uintmax_t logSize(const std::filesystem::path& folder) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(
        folder / (std::string(SqliteSettingsStore::fileName) + "-wal"), missing);
    return missing ? 0 : size;
}

// A round record at every card for many rounds, and a coin movement at every round's end.
TEST_F(SqliteStoreFailureTest, TheWriteAheadLogStaysWithinItsBound) {
    auto store = openStore();
    std::string record(3000, 'x');
    std::uintmax_t largest = 0;
    for (int i = 0; i < 3000; ++i) {
        record[static_cast<std::size_t>(i) % record.size()] = static_cast<char>('a' + i % 26);
        store->setString("RoundInPlay", record);
        if (i % 40 == 0) {
            SettingsStore::Transaction end(*store);
            store->setInt("coins", i);
            store->appendLedger("payout", 1, i);
            end.commit();
        }
        largest = std::max(largest, logSize(folder_.path()));
    }
    EXPECT_GT(largest, 0U);
    EXPECT_LE(largest, static_cast<std::uintmax_t>(SqliteSettingsStore::kMaxLogBytes));
    EXPECT_EQ(store->getString("RoundInPlay"), record);
}

// A store that cannot grow gives back its log's space at the failure, and loses nothing.
TEST_F(SqliteStoreFailureTest, AFullStoreFoldsItsLogIntoTheFileAndKeepsEverything) {
    auto store = openStore();
    for (int i = 0; i < 100; ++i) {
        store->setString("RoundInPlay", std::string(2000, static_cast<char>('a' + i % 26)));
    }
    store->setInt("coins", 9500);
    ASSERT_GT(logSize(folder_.path()), 0U);
    ASSERT_TRUE(store->limitPages(1));  // no page more than it has
    for (int i = 0; i < 200 && !store->failing(); ++i) {
        store->setString("filler" + std::to_string(i), std::string(3000, 'f'));
    }
    ASSERT_TRUE(store->failing());
    EXPECT_EQ(store->lastFailure().kind, StoreFailure::DiskFull);
    EXPECT_EQ(logSize(folder_.path()), 0U);
    EXPECT_EQ(store->getInt("coins"), 9500);
    EXPECT_EQ(store->getString("RoundInPlay"), std::string(2000, 'v'));
    ASSERT_TRUE(store->limitPages(100000));
    store->setInt("coins", 9000);
    EXPECT_FALSE(store->failing()) << "saving again once there is room";
    store.reset();
    EXPECT_EQ(openStore()->getInt("coins"), 9000);
}

// Values the game never writes read within range through the profile, without a crash.
TEST_F(SqliteStoreFailureTest, WideRealAndBlobValuesReadWithinRange) {
    openStore().reset();
    edit(
        "INSERT OR REPLACE INTO settings VALUES('coins', 1099511627776), "
        "('match', 1099511627776), ('win', -1099511627776), ('winCoin', 2.5), "
        "('UeserName', x'41420043'), ('3roundOff', 9223372036854775807)");
    auto store = openStore();
    EXPECT_EQ(store->getRaw("coins").kind, StoredValue::Kind::Integer);
    EXPECT_EQ(store->getRaw("coins").integer, 1099511627776LL);
    EXPECT_EQ(store->getRaw("winCoin").kind, StoredValue::Kind::Other);
    // The plain int read keeps its old rule: a number wider than int reads as absent.
    EXPECT_EQ(store->getInt("coins"), 0);
    UserProfileManager::bindStore(*store);
    Log::startCapture();
    // A balance past int is damage: kept aside as it was, and with no ledger to go by, 0.
    EXPECT_EQ(UserProfileManager::Coins(), 0);
    EXPECT_EQ(store->getRaw("coins.broken").integer, 1099511627776LL);
    EXPECT_EQ(UserProfileManager::TotalMatches(), StoredValues::kMaxCount);
    EXPECT_EQ(UserProfileManager::MatchWin(), 0);
    EXPECT_EQ(UserProfileManager::WinCoin(), 0);
    EXPECT_EQ(UserProfileManager::UserName(), "Guest");
    EXPECT_TRUE(Log::capturedContains("\"winCoin\" holds a value of the wrong type"));
    // A payout on the widest balance stays there.
    store->setInt("coins", INT_MAX);
    EXPECT_EQ(UserProfileManager::MoveCoins(1500, "payout"), INT_MAX);
    EXPECT_EQ(store->getInt("coins"), INT_MAX);
}

}  // namespace
}  // namespace th
