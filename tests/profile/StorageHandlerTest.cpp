// The JSON file store: what loads as a list, what a save leaves behind when it fails or is killed.
#include "profile/StorageHandler.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "common/SceneCounts.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "services/TempFolder.h"

namespace th::test {
namespace {

using nlohmann::json;
using StorageUtilities::StorageHandler;

// Runs the JSON store against a real temporary folder. The tests save and load records through a
// StorageHandler built on the fixture's DataFolder, then look at the file on disk, at the returned
// list and at the log. Log capture lasts from the fixture's constructor to its destructor, so a
// failure shows up as a rise in excuses(). An optional hook, run once the partial file exists and
// before the rename, lets a test stop a save half way.
class StorageHandlerTest : public ::testing::Test {
  protected:
    StorageHandlerTest() { Log::startCapture(); }
    ~StorageHandlerTest() override { Log::stopCapture(); }

    [[nodiscard]] std::filesystem::path file() const { return temp.path() / "App_Data.bin"; }
    [[nodiscard]] static int excuses() { return SceneCounts::loggedLines("Excption : "); }

    // Must stay above folder: members are built in declaration order, and folder is built from
    // this path.
    TempFolder temp;
    DataFolder folder{temp.path()};
};

TEST_F(StorageHandlerTest, OnlyAWholeTopLevelArrayLoads) {
    struct Case {
        const char* what;
        std::optional<std::string> content;  // nothing: no file
        bool loads;
        int logged;
    };
    // A missing, empty or blank file counts as nothing stored and is not logged. Any other text
    // that is not exactly one array costs one log line. "[]" does load, so an empty list and no
    // list stay distinct.
    for (const Case& c :
         {Case{"no file", std::nullopt, false, 0}, Case{"an object", "{}", false, 1},
          Case{"an empty array", "[]", true, 0}, Case{"an empty file", "", false, 0},
          Case{"blank lines", "\n \n", false, 0},
          Case{"a cut-off array", "[{\"name\":\"A\"", false, 1}, Case{"a number", "12", false, 1},
          Case{"two values", "[] []", false, 1}, Case{"garbage", "\x01\xff[", false, 1}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file());
        if (c.content) {
            writeFile(file(), *c.content);
        }
        // Captured lines pile up over the cases, so only the difference belongs to this one.
        const int before = excuses();
        const std::optional<json> loaded = StorageHandler(folder).LoadData("App_Data");
        EXPECT_EQ(loaded.has_value(), c.loads);
        EXPECT_EQ(excuses() - before, c.logged);
    }
}

TEST_F(StorageHandlerTest, ASavedListLoadsBackWithOneElementPerRecordInCompactText) {
    const json records = json::array({{{"name", "Poker"}}, {{"name", "Rummy"}}, 3});
    StorageHandler(folder).SaveData(records, "App_Data");
    EXPECT_EQ(readFile(file()), records.dump());
    const std::optional<json> loaded = StorageHandler(folder).LoadData("App_Data");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->size(), 3U);
    EXPECT_EQ(*loaded, records);
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "App_Data.bin.partial"));
}

TEST_F(StorageHandlerTest, ASaveKilledBeforeTheRenameLeavesTheOldFileWhole) {
    StorageHandler(folder).SaveData(json::array({1, 2}), "App_Data");
    const std::string old = readFile(file());
    // SIGKILL cannot be caught, so no destructor or handler gets a chance to tidy up.
    const StorageHandler killedHalfWay(folder,
                                       [](const std::filesystem::path&) { std::raise(SIGKILL); });
    // The statement runs in a child process, which alone dies; the checks below read the folder it
    // left behind.
    EXPECT_EXIT(killedHalfWay.SaveData(json::array({3, 4, 5}), "App_Data"),
                ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(readFile(file()), old);
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "App_Data.bin.partial"));
    EXPECT_EQ(StorageHandler(folder).LoadData("App_Data"), json::array({1, 2}));
    // The next save goes through over the leftover.
    StorageHandler(folder).SaveData(json::array({6}), "App_Data");
    EXPECT_EQ(StorageHandler(folder).LoadData("App_Data"), json::array({6}));
}

TEST_F(StorageHandlerTest, AFailedSaveIsLoggedAndKeepsThePreviousContent) {
    StorageHandler(folder).SaveData(json::array({1}), "App_Data");
    struct Case {
        const char* what;
        json value;
        StorageHandler::BeforeReplace hook;
    };
    const auto throwing = [](const std::filesystem::path&) {
        throw std::runtime_error("disk gone");
    };
    // The first case fails in the hook. The second has no hook and fails on the value itself, as
    // nlohmann's dump throws by default on bytes that are not UTF-8.
    for (const Case& c : {Case{"a failure before the rename", json::array({2}), throwing},
                          Case{"text that is not UTF-8", json::array({"\xff\xfe"}), {}}}) {
        SCOPED_TRACE(c.what);
        const int before = excuses();
        StorageHandler(folder, c.hook).SaveData(c.value, "App_Data");
        EXPECT_EQ(excuses() - before, 1);
        EXPECT_EQ(StorageHandler(folder).LoadData("App_Data"), json::array({1}));
        // Unlike a killed save, a save that fails with an exception removes its partial file.
        EXPECT_FALSE(std::filesystem::exists(temp.path() / "App_Data.bin.partial"));
    }
}

TEST_F(StorageHandlerTest, ARecordNameThatWouldLeaveTheFolderIsRefused) {
    const int before = excuses();
    StorageHandler(folder).SaveData(json::array(), "../escape");
    EXPECT_EQ(excuses() - before, 1);
    // With ".." followed, the record would land beside the temporary folder, in its parent.
    EXPECT_FALSE(std::filesystem::exists(temp.path().parent_path() / "escape.bin"));
    EXPECT_FALSE(StorageHandler(folder).LoadData("../escape"));
}

TEST_F(StorageHandlerTest, TheParserGivesTheReasonAndNothingForAnEmptyText) {
    std::string why;
    EXPECT_FALSE(StorageUtilities::parseStoredArray("", why));
    // No array and an empty reason together mean nothing was stored; bad text fills the reason.
    EXPECT_TRUE(why.empty());
    EXPECT_FALSE(StorageUtilities::parseStoredArray("{\"a\":1}", why));
    EXPECT_NE(why.find("object"), std::string::npos);
    EXPECT_EQ(StorageUtilities::parseStoredArray(" [1] "), json::array({1}));
}

}  // namespace
}  // namespace th::test
