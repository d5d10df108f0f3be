// Moving a damaged store aside: names that say when, no name reused, journals moved with it.
#include "services/store/BrokenStoreFiles.h"

#include <gtest/gtest.h>

#include <variant>

#include "TempFolder.h"

namespace th {
namespace {

// Checks which name a damaged store gets when it is set aside, and that its journals travel with
// it. One fixed moment serves all the tests, so the expected names can be spelled out; only its
// date and its time down to the second show up in them. Each test works on real files in its own
// temp folder, and moveAside answers with either the new path or an error text.
const LocalDateTime brokeAt{2026, 12, 22, 22, 15, 0, 1234567, 60};

TEST(BrokenStoreFiles, NameSaysWhenAndSkipsTakenNames) {
    test::TempFolder folder;
    const auto store = folder.path() / "settings.sqlite3";
    EXPECT_EQ(BrokenStoreFiles::asideName(store, brokeAt).filename(),
              "settings.sqlite3.broken-20261222T221500");
    test::writeFile(folder.path() / "settings.sqlite3.broken-20261222T221500", "first");
    // Here only a journal holds the -2 name, with no main file beside it. It still counts as
    // taken, so the answer is -3: a store moved to -2 would end up next to a -wal file that
    // belongs to another database.
    test::writeFile(folder.path() / "settings.sqlite3.broken-20261222T221500-2-wal", "orphan");
    EXPECT_EQ(BrokenStoreFiles::asideName(store, brokeAt).filename(),
              "settings.sqlite3.broken-20261222T221500-3");
}

TEST(BrokenStoreFiles, MovesTheJournalsWithTheStore) {
    test::TempFolder folder;
    const auto store = folder.path() / "settings.sqlite3";
    test::writeFile(store, "main");
    test::writeFile(folder.path() / "settings.sqlite3-wal", "wal");
    test::writeFile(folder.path() / "settings.sqlite3-shm", "shm");

    const auto moved = BrokenStoreFiles::moveAside(store, brokeAt);
    ASSERT_TRUE(std::holds_alternative<std::filesystem::path>(moved));
    const auto target = std::get<std::filesystem::path>(moved);
    EXPECT_EQ(test::readFile(target), "main");
    EXPECT_EQ(test::readFile(target.string() + "-wal"), "wal");
    EXPECT_EQ(test::readFile(target.string() + "-shm"), "shm");
    EXPECT_FALSE(std::filesystem::exists(store));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "settings.sqlite3-wal"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "settings.sqlite3-shm"));
}

TEST(BrokenStoreFiles, AMissingStoreIsReportedNotThrown) {
    test::TempFolder folder;
    const auto moved = BrokenStoreFiles::moveAside(folder.path() / "settings.sqlite3", brokeAt);
    ASSERT_TRUE(std::holds_alternative<std::string>(moved));
    EXPECT_NE(std::get<std::string>(moved).find("cannot move"), std::string::npos);
}

}  // namespace
}  // namespace th
