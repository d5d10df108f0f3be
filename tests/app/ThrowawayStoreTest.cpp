// The screenshot's copy of the data folder: the player's files copied, the copy gone afterwards.
#include "app/ThrowawayStore.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace th::test {
namespace {

namespace fs = std::filesystem;

// Checks with real files that a ThrowawayStore starts as a copy of the player's data and takes its
// folder away when it is destroyed. The fixture makes a player folder for each test, copyOf()
// copies from it, and contents() reads files back on both sides to compare them.
std::string contents(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    // A file that cannot be opened gives an empty text, which matches none of the texts expected
    // here.
    text << in.rdbuf();
    return text.str();
}

class ThrowawayStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's folder.
        player = fs::temp_directory_path() / ("threehands-player-" + std::to_string(::getpid()));
        fs::create_directories(player);
    }
    void TearDown() override { fs::remove_all(player); }
    fs::path player;
};

TEST_F(ThrowawayStoreTest, CopiesTheStoreAndRemovesTheCopyAfterwards) {
    std::ofstream(player / "settings.sqlite3") << "store";
    std::ofstream(player / "settings.sqlite3-wal") << "log";
    std::ofstream(player / "App_Data.bin") << "lists";
    // Set aside under a longer name, this file must not be copied.
    std::ofstream(player / "settings.sqlite3.broken-2026") << "old";
    // Declared outside the block, so the path can still be checked after the copy is destroyed at
    // the closing brace.
    fs::path copied;
    {
        std::string error;
        std::optional<ThrowawayStore> copy = ThrowawayStore::copyOf(player, error);
        ASSERT_TRUE(copy) << error;
        copied = copy->folder();
        EXPECT_NE(copied, player);
        EXPECT_EQ(contents(copied / "settings.sqlite3"), "store");
        EXPECT_EQ(contents(copied / "settings.sqlite3-wal"), "log");
        EXPECT_EQ(contents(copied / "App_Data.bin"), "lists");
        EXPECT_FALSE(fs::exists(copied / "settings.sqlite3.broken-2026"));
        // What the run writes lands in the copy only.
        std::ofstream(copied / "settings.sqlite3") << "spent";
    }
    EXPECT_FALSE(fs::exists(copied));
    EXPECT_EQ(contents(player / "settings.sqlite3"), "store");
}

// A missing source folder is no error, and asking for a copy must not create it.
TEST_F(ThrowawayStoreTest, APlayerWithoutAStoreGetsAnEmptyFolder) {
    std::string error;
    const std::optional<ThrowawayStore> copy =
        ThrowawayStore::copyOf(player / "never-played", error);
    ASSERT_TRUE(copy) << error;
    EXPECT_TRUE(fs::is_directory(copy->folder()));
    EXPECT_TRUE(fs::is_empty(copy->folder()));
    EXPECT_FALSE(fs::exists(player / "never-played"));
}

}  // namespace
}  // namespace th::test
