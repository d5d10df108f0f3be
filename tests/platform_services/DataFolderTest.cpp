// Where the data and cache folders are, that they get made, and that names cannot leave them.
#include "platform/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <string>

namespace th {
namespace {

namespace fs = std::filesystem;

// Checks how the data and cache folders are chosen, created and used for file names. The first
// tests pass the values of the environment variables as plain arguments, one RootCase per row, and
// need no disk. The DataFolderOnDisk tests work in a fresh temporary directory and change real
// environment variables, which they put back. Finding a folder and creating it are separate steps:
// locate and locateCache give a folder or an error text, and ensureExists then makes it and
// returns a message only on failure.
struct RootCase {
    const char* name;
    // An empty string here and in home stands for a variable that gives no folder.
    const char* xdg;
    const char* home;
    // Empty when no folder can be worked out from the two values.
    std::optional<fs::path> root;
};

class DataFolderDefaultRoot : public ::testing::TestWithParam<RootCase> {};

TEST_P(DataFolderDefaultRoot, FollowsTheDesktopConventions) {
    // The name is used only to label the case in the test's output.
    const auto& [name, xdg, home, root] = GetParam();
    EXPECT_EQ(DataFolder::defaultRoot(xdg, home), root);
}

// An absolute XDG path wins and gets "threehands" added. An empty or relative one is passed over
// for .local/share under the home folder, and a home that is empty or relative gives no folder at
// all.
INSTANTIATE_TEST_SUITE_P(Environments, DataFolderDefaultRoot,
                         ::testing::Values(RootCase{"XdgDataHome", "/x/data", "/home/asha",
                                                    fs::path("/x/data/threehands")},
                                           RootCase{"Home", "", "/home/asha",
                                                    fs::path("/home/asha/.local/share/threehands")},
                                           RootCase{"RelativeXdgIgnored", "relative/data",
                                                    "/home/asha",
                                                    fs::path("/home/asha/.local/share/threehands")},
                                           RootCase{"NeitherSet", "", "", std::nullopt},
                                           RootCase{"RelativeHome", "", "home", std::nullopt}),
                         [](const auto& root) { return std::string(root.param.name); });

class CacheFolderDefaultRoot : public ::testing::TestWithParam<RootCase> {};

TEST_P(CacheFolderDefaultRoot, FollowsTheDesktopConventions) {
    const auto& [name, xdg, home, root] = GetParam();
    EXPECT_EQ(DataFolder::defaultCacheRoot(xdg, home), root);
}

// The same order of choice as for the data folder, but the fallback under the home folder is
// .cache.
INSTANTIATE_TEST_SUITE_P(Environments, CacheFolderDefaultRoot,
                         ::testing::Values(RootCase{"XdgCacheHome", "/x/cache", "/home/asha",
                                                    fs::path("/x/cache/threehands")},
                                           RootCase{"Home", "", "/home/asha",
                                                    fs::path("/home/asha/.cache/threehands")},
                                           RootCase{"RelativeXdgIgnored", "cache", "/home/asha",
                                                    fs::path("/home/asha/.cache/threehands")},
                                           RootCase{"NeitherSet", "", "", std::nullopt},
                                           RootCase{"RelativeHome", "", "home", std::nullopt}),
                         [](const auto& root) { return std::string(root.param.name); });

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedVariable {
  public:
    // Keeps the name as a pointer, so it has to outlive the object, as a string literal does.
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        // The old value is copied before setenv runs, since setenv may change or free the text
        // getenv points to.
        if (const char* saved = std::getenv(name)) {
            saved_ = saved;
        }
        setenv(name, value.c_str(), 1);
    }
    // A variable that was not set before is removed again. Setting it to an empty string would
    // leave it defined.
    ~ScopedVariable() { saved_ ? setenv(name_, saved_->c_str(), 1) : unsetenv(name_); }
    // A copy would put the old value back a second time, at the end of its own life.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    // Empty means the variable was not set, which is different from set to an empty text.
    std::optional<std::string> saved_;
};

class DataFolderOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the real name over the six X's, so it needs a string of our own that can
        // be changed, and the pattern is the path afterwards.
        std::string pattern = (fs::temp_directory_path() / "threehands-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        temp_ = pattern;
    }
    void TearDown() override {
        // With an error code remove_all does not throw for file system errors, so a failed cleanup
        // does not fail the test.
        std::error_code ignored;
        fs::remove_all(temp_, ignored);
    }
    fs::path temp_;
};

TEST_F(DataFolderOnDisk, ExplicitFolderWinsAndIsCreatedWithItsParents) {
    std::string error;
    const auto folder = DataFolder::locate(temp_ / "a" / "b", error);
    ASSERT_TRUE(folder.has_value()) << error;
    // An explicit folder is taken as given, without "threehands" added.
    EXPECT_EQ(folder->root(), temp_ / "a" / "b");
    EXPECT_EQ(folder->ensureExists(), std::nullopt);
    EXPECT_TRUE(fs::is_directory(temp_ / "a" / "b"));
    // Called again on a folder that exists, it reports no error.
    EXPECT_EQ(folder->ensureExists(), std::nullopt);
}

TEST_F(DataFolderOnDisk, EnvironmentGivesTheFolderWhenNoneIsExplicit) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> restore =
        saved ? std::optional<std::string>(saved) : std::nullopt;
    setenv("XDG_DATA_HOME", temp_.c_str(), 1);
    std::string error;
    const auto folder = DataFolder::locate(std::nullopt, error);
    // Put back before the first ASSERT, because a failing ASSERT leaves the test at once and would
    // skip this line.
    restore ? setenv("XDG_DATA_HOME", restore->c_str(), 1) : unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(folder.has_value()) << error;
    EXPECT_EQ(folder->root(), temp_ / "threehands");
}

TEST_F(DataFolderOnDisk, CacheFollowsAnExplicitDataFolderElseTheEnvironment) {
    // Set for both lookups. The first must pass it over, since an explicit data folder puts the
    // cache inside itself, and the second must use it.
    const ScopedVariable cacheHome("XDG_CACHE_HOME", (temp_ / "xdg-cache").string());
    std::string error;
    const auto withData = DataFolder::locateCache(temp_ / "data", error);
    ASSERT_TRUE(withData.has_value()) << error;
    EXPECT_EQ(withData->root(), temp_ / "data" / "cache");
    const auto fromEnvironment = DataFolder::locateCache(std::nullopt, error);
    ASSERT_TRUE(fromEnvironment.has_value()) << error;
    EXPECT_EQ(fromEnvironment->root(), temp_ / "xdg-cache" / "threehands");
    EXPECT_EQ(fromEnvironment->ensureExists(), std::nullopt);
    EXPECT_TRUE(fs::is_directory(temp_ / "xdg-cache" / "threehands"));
}

TEST_F(DataFolderOnDisk, CacheWithoutAnyHomeSaysWhy) {
    // A relative cache home is passed over and the empty HOME leaves nothing to fall back on, so
    // both sources have to be set for this test.
    const ScopedVariable cacheHome("XDG_CACHE_HOME", "relative");
    const ScopedVariable home("HOME", "");
    std::string error;
    EXPECT_FALSE(DataFolder::locateCache(std::nullopt, error).has_value());
    EXPECT_NE(error.find("cache folder"), std::string::npos) << error;
}

TEST_F(DataFolderOnDisk, CacheThatCannotBeMadeIsNamedAsTheCache) {
    // A plain file stands where a folder is needed, so nothing can be created below it. The stream
    // is a temporary and closes the file at the end of this statement.
    std::ofstream(temp_ / "plain-file") << "x";
    std::string error;
    const auto cache = DataFolder::locateCache(temp_ / "plain-file", error);
    // Working out the path succeeds. The obstacle shows up only when ensureExists tries to create
    // the folder.
    ASSERT_TRUE(cache.has_value()) << error;
    const auto made = cache->ensureExists();
    ASSERT_TRUE(made.has_value());
    EXPECT_NE(
        made->find("cannot create the cache folder " + (temp_ / "plain-file" / "cache").string()),
        std::string::npos)
        << *made;
}

TEST_F(DataFolderOnDisk, FolderThatCannotBeMadeSaysWhere) {
    std::ofstream(temp_ / "plain-file") << "x";
    const DataFolder blocked(temp_ / "plain-file" / "threehands");
    const auto error = blocked.ensureExists();
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find((temp_ / "plain-file" / "threehands").string()), std::string::npos);

    std::string locateError;
    // An empty explicit path is an error with a reason, not a request to fall back on the
    // environment.
    EXPECT_FALSE(DataFolder::locate(fs::path(), locateError).has_value());
    EXPECT_FALSE(locateError.empty());
}

TEST(DataFolder, FileNamesStayInsideTheFolder) {
    const DataFolder folder("/data/threehands");
    // Refused are the empty name, the two dot names, an absolute path, names with a slash or
    // backslash, and one with a zero byte inside. That last one needs its length, 12 + 1 + 4 = 17,
    // because a string built without it would stop at the zero byte.
    for (const std::string& bad :
         {std::string(""), std::string("."), std::string(".."), std::string("/etc/passwd"),
          std::string("../App_Data.bin"), std::string("icons/appPoker.png"), std::string("a\\b"),
          std::string("App_Data.bin\0.png", 17)}) {
        EXPECT_EQ(folder.file(bad), std::nullopt) << bad;
    }
    // Leading dots are allowed as long as the whole name is not "." or "..", so "..a" passes.
    for (const std::string good : {"App_Data.bin", "appPoker.png", ".hidden", "..a", "a b"}) {
        const auto path = folder.file(good);
        ASSERT_TRUE(path.has_value()) << good;
        // The file lies directly in the folder, and its name is unchanged.
        EXPECT_EQ(path->parent_path(), folder.root());
        EXPECT_EQ(path->filename(), good);
    }
}

}  // namespace
}  // namespace th
