// The SQLite store's file: reopening, damaged files, the single-copy lock, crashes and full disks.
#include "services/store/SqliteSettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "platform/Log.h"
#include "services/store/StoreFileSystem.h"

namespace th {
namespace {

using namespace std::chrono_literals;

// Checks how the SQLite store treats its file: what a reopened store finds, when commits are
// flushed, where a damaged file goes, and what survives a killed process or a refused write. The
// tests open stores on the fixture's folder and drop one store before opening the next, because a
// store held open keeps a second one out. The flush tests read the counts kept by StoreFileSystem,
// while the kill and full-disk tests do their writing in a forked child and judge it by its exit
// status or by the file it leaves.
class SqliteSettingsStoreTest : public ::testing::Test {
  protected:
    // Ends a capture even when a test stops at a failed assertion; it also runs after tests that
    // never started one.
    void TearDown() override { Log::stopCapture(); }

    // The EXPECT records a failed open but does not leave the function, so the caller can still
    // receive a null pointer.
    [[nodiscard]] std::unique_ptr<SqliteSettingsStore> openStore() const {
        auto opened = SqliteSettingsStore::open(folder_.path(), 50ms);
        EXPECT_EQ(opened.error, "");
        return std::move(opened.store);
    }
    [[nodiscard]] std::filesystem::path storeFile() const {
        return folder_.path() / SqliteSettingsStore::fileName;
    }
    // Files in the folder whose names start with the broken-store prefix.
    [[nodiscard]] std::vector<std::filesystem::path> brokenCopies() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
            if (entry.path().filename().string().starts_with("settings.sqlite3.broken-")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }
    // The damaged file must be in place, with no store open, before this is called. Opening has to
    // leave one copy with exactly those bytes, log both paths, and return an empty store that
    // keeps new values.
    void expectFreshStoreAfterRescue(const std::string& originalBytes) {
        // The messages are written while the store opens, so the capture has to start first.
        Log::startCapture();
        auto store = openStore();
        ASSERT_NE(store, nullptr);
        const auto copies = brokenCopies();
        ASSERT_EQ(copies.size(), 1U);
        EXPECT_EQ(test::readFile(copies[0]), originalBytes);
        EXPECT_TRUE(Log::capturedContains(storeFile().string()));
        EXPECT_TRUE(Log::capturedContains(copies[0].string()));
        EXPECT_EQ(store->getInt("coins"), 0);
        store->setInt("coins", 10000);
        // The folder takes one store at a time, so this one must be gone before the next line
        // opens another.
        store.reset();
        EXPECT_EQ(openStore()->getInt("coins"), 10000);
    }

    test::TempFolder folder_;
};

TEST_F(SqliteSettingsStoreTest, ValuesSurviveAReopen) {
    {
        auto store = openStore();
        store->setInt("coins", 9300);
        store->setString("UeserName", "Asha");
        store->setInt("DP", 2);
        // Written and then deleted, so that the reopened file has to remember a removal as well as
        // writes.
        store->deleteKey("DP");
    }
    auto store = openStore();
    EXPECT_EQ(store->getInt("coins"), 9300);
    EXPECT_EQ(store->getString("UeserName"), "Asha");
    EXPECT_FALSE(store->hasKey("DP"));
    // An undamaged file must not be set aside when it is reopened.
    EXPECT_TRUE(brokenCopies().empty());
}

// Counted where the flushes reach the file system: a commit that moves coins is flushed to the
// disk before it returns, so it also survives a power cut; any other commit is not, on its own.
TEST_F(SqliteSettingsStoreTest, OnlyCommitsThatMoveCoinsAreFlushed) {
    auto store = openStore();
    ASSERT_NE(store, nullptr);
    // Read after opening, so flushes made by the opening itself are not counted.
    long flushed = StoreFileSystem::flushes();
    const auto flushesSince = [&] {
        const long now = StoreFileSystem::flushes();
        // exchange stores the new count and returns the old one, so each call gives the flushes
        // since the call before. If the count goes from 5 to 6, this returns 1, and 0 when asked
        // again.
        return now - std::exchange(flushed, now);
    };
    store->setString("round", "card 1");
    EXPECT_EQ(flushesSince(), 0) << "a single write";
    {
        SettingsStore::Transaction statistics(*store);
        store->setInt("StatRounds", 1);
        store->setInt("match", 1);
        ASSERT_TRUE(statistics.commit());
    }
    EXPECT_EQ(flushesSince(), 0) << "a transaction that moves no coins";
    {
        SettingsStore::Transaction outer(*store);
        {
            SettingsStore::Transaction inner(*store);
            store->setInt("coins", 9500);
            store->appendLedger("stake", -500, 9500);
            ASSERT_TRUE(inner.commit());
        }
        EXPECT_EQ(flushesSince(), 0) << "until the outer transaction ends";
        store->setString("round", "staked");
        ASSERT_TRUE(outer.commit());
    }
    EXPECT_EQ(flushesSince(), 1) << "a stake";
    {
        SettingsStore::Transaction dropped(*store);
        store->setInt("coins", 1);
        store->appendLedger("stake", -9499, 1);
    }
    EXPECT_EQ(flushesSince(), 0) << "a coin movement rolled back";
    store->appendLedger("start", 0, 9500);
    EXPECT_EQ(flushesSince(), 1) << "a ledger row written on its own";
    EXPECT_EQ(store->getInt("coins"), 9500);
    store.reset();
    auto reopened = openStore();
    EXPECT_EQ(reopened->getInt("coins"), 9500);
    EXPECT_EQ(reopened->getString("round"), "staked");
    EXPECT_EQ(reopened->getInt("match"), 1);
    // The rows are the committed stake and the lone "start"; the dropped stake left none.
    EXPECT_EQ(reopened->ledger(10).size(), 2U);
}

// A coin movement's commit returns only once the log holding it is on the disk, with every
// write before it: the round's record written at each card between coin movements waits for
// the next one.
TEST_F(SqliteSettingsStoreTest, ACoinMovementReturnsFlushedAndTheCardsBetweenWaitForIt) {
    auto store = openStore();
    ASSERT_NE(store, nullptr);
    for (int round = 1; round <= 3; ++round) {
        const long before = StoreFileSystem::flushes();
        for (int card = 1; card <= 10; ++card) {
            store->setString("RoundInPlay",
                             "round " + std::to_string(round) + " card " + std::to_string(card));
            EXPECT_EQ(StoreFileSystem::flushes(), before) << "card " << card;
            // This shows that the card's record did reach the log and that only its flush is put
            // off. Without it, a store that wrote nothing at all would pass the check above.
            EXPECT_GT(StoreFileSystem::unflushedLogWrites(), 0) << "card " << card;
        }
        {
            SettingsStore::Transaction payout(*store);
            store->setInt("coins", 10000 + round);
            store->appendLedger("payout", 1, 10000 + round);
            store->deleteKey("RoundInPlay");
            ASSERT_TRUE(payout.commit());
        }
        // The count was taken at the top of the round, so the single flush covers ten card records
        // and the payout together.
        EXPECT_EQ(StoreFileSystem::flushes(), before + 1) << "one flush, of the log";
        EXPECT_EQ(StoreFileSystem::unflushedLogWrites(), 0) << "round " << round;
    }
    store.reset();
    auto reopened = openStore();
    EXPECT_EQ(reopened->getInt("coins"), 10003);
    EXPECT_EQ(reopened->ledger(10).size(), 3U);
}

TEST_F(SqliteSettingsStoreTest, GarbageFileIsMovedAsideUntouched) {
    // The fixed seed yields the same bytes on every run, so a failure can be repeated.
    std::mt19937 bytes(7);
    std::string garbage(8192, '\0');
    for (char& c : garbage) {
        c = static_cast<char>(bytes() & 0xff);
    }
    test::writeFile(storeFile(), garbage);
    expectFreshStoreAfterRescue(garbage);
}

TEST_F(SqliteSettingsStoreTest, DamagedPageIsMovedAsideUntouched) {
    {
        auto store = openStore();
        for (int i = 0; i < 400; ++i) {
            // 400 values of 100 characters come to 40000 bytes, more than nine pages of 4096, so
            // the table spreads well past the page wiped below. The store is closed at the end of
            // this block, before the file is read.
            store->setString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
        }
    }
    std::string bytes = test::readFile(storeFile());
    // Guards the offsets below: the third page covers bytes 8192 to 12287, which must lie inside
    // the file.
    ASSERT_GT(bytes.size(), 4U * 4096U);
    // Wipe the third page, a page of the settings table, leaving the file header intact.
    std::fill(bytes.begin() + 2 * 4096, bytes.begin() + 3 * 4096, '\x5a');
    test::writeFile(storeFile(), bytes);
    expectFreshStoreAfterRescue(bytes);
}

TEST_F(SqliteSettingsStoreTest, SecondCopyOnTheSameFolderIsTurnedAway) {
    auto first = openStore();
    first->setInt("coins", 1);
    const auto second = SqliteSettingsStore::open(folder_.path(), 50ms);
    EXPECT_EQ(second.store, nullptr);
    EXPECT_EQ(second.error, "another copy of Three Hands is using " + folder_.path().string());
    // A file in use must not be mistaken for a damaged one and moved away from under its owner.
    EXPECT_TRUE(brokenCopies().empty());
    first.reset();
    EXPECT_EQ(openStore()->getInt("coins"), 1);
}

TEST_F(SqliteSettingsStoreTest, MissingFolderIsAnErrorNotACrash) {
    const auto opened = SqliteSettingsStore::open(folder_.path() / "not-there", 50ms);
    EXPECT_EQ(opened.store, nullptr);
    // Only the fixed part of the message is compared.
    EXPECT_NE(opened.error.find("cannot open the settings store"), std::string::npos);
}

// The child writes without end and reports each write that returned; the parent kills it
// mid-burst and every reported write must be in the file.
TEST_F(SqliteSettingsStoreTest, KilledWriterLosesNoReturnedWrite) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // With its own copy of the reading end closed, the child's writes fail once the parent is
        // gone, and its endless loop stops.
        close(channel[0]);
        auto opened = SqliteSettingsStore::open(folder_.path(), 50ms);
        if (opened.store == nullptr) {
            // _exit ends the child at once, without the exit handlers and buffered output it
            // inherited from the test process.
            _exit(3);
        }
        for (int i = 0;; ++i) {
            // The value follows from the index, so the parent can work it out from a report alone:
            // 10 stands for 71. The index is sent only after setInt has returned.
            opened.store->setInt("burst" + std::to_string(i), i * 7 + 1);
            if (write(channel[1], &i, sizeof i) != sizeof i) {
                _exit(4);
            }
        }
    }
    // While the parent held this end open, the pipe would never report its end and the second read
    // loop would hang.
    close(channel[1]);
    std::vector<int> reported;
    int done = 0;
    while (reported.size() < 300 && read(channel[0], &done, sizeof done) == sizeof done) {
        reported.push_back(done);
    }
    kill(child, SIGKILL);
    // Reports still in the pipe also stand for writes that returned, so they are collected too.
    // The loop ends when the dead child's end has closed and read returns 0.
    while (read(channel[0], &done, sizeof done) == sizeof done) {
        reported.push_back(done);
    }
    close(channel[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // An exit with 3 or 4 means the child failed by itself and was not stopped by the kill, so the
    // test would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exit status " << WEXITSTATUS(status);
    ASSERT_GE(reported.size(), 300U);

    // Opened only after waitpid, when the child and its hold on the store are gone.
    auto store = openStore();
    ASSERT_NE(store, nullptr);
    for (const int i : reported) {
        ASSERT_EQ(store->getInt("burst" + std::to_string(i)), i * 7 + 1) << "write " << i;
    }
}

// A write that the file system refuses (here: a file-size limit standing in for a full disk)
// warns and leaves the earlier values readable. Runs in a child so the limit stays there.
TEST_F(SqliteSettingsStoreTest, RefusedWriteWarnsAndKeepsEarlierValues) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // By default this signal would end the child at the limit. Ignored, it lets the write fail
        // with an error that the store has to handle.
        signal(SIGXFSZ, SIG_IGN);
        auto store = SqliteSettingsStore::open(folder_.path(), 50ms).store;
        if (store == nullptr) {
            _exit(1);
        }
        store->setString("UeserName", "Asha");
        // The limit is 65536 bytes and the text written below has 1048576, so it cannot fit. The
        // name is saved before the limit applies.
        const rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        Log::startCapture();
        store->setString("big", std::string(1 << 20, 'x'));
        int faults = 0;
        // Each fault has a bit of its own, so one exit status can report several: 10 means no
        // warning and the write kept. 1 is left for a store that did not open.
        faults |= Log::capturedContains("cannot write \"big\"") ? 0 : 2;
        faults |= store->getString("UeserName") == "Asha" ? 0 : 4;
        faults |= store->hasKey("big") ? 8 : 0;
        _exit(faults);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child crashed";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: no warning, 4: earlier value lost, 8: write kept";
}

}  // namespace
}  // namespace th
