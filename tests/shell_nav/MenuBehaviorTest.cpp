// The menu's Play and private play coin checks, the exit step and the double back press.
#include "shell/MenuBehavior.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "NavFixture.h"
#include "platform/DataFolder.h"
#include "profile/CustomeTableManager.h"

namespace th::test {
namespace {

// Drives a MenuBehavior through its clicks, its exit answers and posted back keys, and checks the
// screen, the labels and the quit requests that follow. The constructor makes a data folder for
// the running test and gives it to the engine before a screen opens; the destructor deletes it.
// Each openMenu builds the Menu screen anew, so a MenuBehavior reference from an earlier one must
// not be used again. Coins, the stake and the stored list live outside the screen and outlast it,
// so the loops set or remove them for each case.
class MenuBehaviorTest : public NavFixture {
  protected:
    MenuBehaviorTest() : folder(std::filesystem::temp_directory_path() / uniqueName()) {
        std::filesystem::create_directories(folder.root());
        engine.services().setDataFolder(folder);
        screen("Game");
        screen("Menu", [](Engine& e) {
            GameObject& root = e.createObject("Menu");
            auto& menu = root.addComponent<MenuBehavior>();
            menu.notice = &e.createObject("Notice", &root);
            // Inactive objects are passed over by engine.find, so finding "Menu/Notice" later
            // means that a refusal switched it on.
            menu.notice->setActive(false);
            menu.exitQuestion = &e.createObject("ExitQuestion", &root);
            auto& privateTable = root.addComponent<CustomeTableManager>();
            wirePrivateTable(e, privateTable);
            // The stake that choice 2 hands to the table; it differs from the 500 a test starts
            // with, so the two choices can be told apart.
            privateTable.coin = 2500;
            menu.privateTable = &privateTable;
        });
    }
    ~MenuBehaviorTest() override { std::filesystem::remove_all(folder.root()); }

    // The test's name goes into the folder name, as in
    // "threehands-menu-AnyOtherChoiceReloadsTheMenu". It is static because the constructor calls
    // it in the initialiser list, before folder exists.
    static std::string uniqueName() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::string("threehands-menu-") + info->name();
    }
    MenuBehavior& openMenu(int coins) {
        UserProfileManager::Coins(coins);
        open("Menu");
        frames(1);
        return *engine.find("Menu")->getComponent<MenuBehavior>();
    }
    void storeList(const std::string& content) {
        // The stream is a temporary, so it is closed and its content written out by the end of
        // this statement, before a menu can read the file. Empty content still leaves a file
        // behind.
        std::ofstream(folder.root() / "App_Data.bin") << content;
    }
    // Back key down and up within one frame.
    void release() {
        engine.postEvent(InputEvent::backDown());
        engine.postEvent(InputEvent::backUp());
        frames(1);
    }
    [[nodiscard]] bool questionShown() const { return engine.find("Menu/ExitQuestion") != nullptr; }

    DataFolder folder;
};

TEST_F(MenuBehaviorTest, PlayNeedsMoreThanAThousandCoins) {
    struct Case {
        int choice;
        int coins;
        bool plays;
    };
    for (const Case& c :
         {Case{1, 1000, false}, Case{1, 1001, true}, Case{2, 1000, false}, Case{2, 1001, true}}) {
        SCOPED_TRACE(::testing::Message() << "choice " << c.choice << ", coins " << c.coins);
        // TableState outlives the screen, so the stake is put back for each case: choice 1 must
        // leave the 500 alone, choice 2 must replace it with 2500.
        TableState::BetChips = 500;
        MenuBehavior& menu = openMenu(c.coins);
        menu.onClick(c.choice);
        frames(2);
        EXPECT_EQ(engine.screens().currentName(), c.plays ? "Game" : "Menu");
        if (c.plays) {
            EXPECT_EQ(TableState::BetChips, c.choice == 2 ? 2500 : 500);
        } else {
            EXPECT_EQ(shown("You Dont Have Enough Money"), 1);
            EXPECT_NE(engine.find("Menu/Notice"), nullptr);
        }
    }
}

TEST_F(MenuBehaviorTest, AnyOtherChoiceReloadsTheMenu) {
    MenuBehavior& menu = openMenu(5000);
    // The screen is called "Menu" before and after, so its name proves no reload. The notice is
    // switched on by hand as a mark that only a rebuilt menu loses.
    menu.notice->setActive(true);
    menu.onClick(7);
    frames(2);
    EXPECT_EQ(engine.screens().currentName(), "Menu");
    EXPECT_EQ(engine.find("Menu/Notice"), nullptr);  // a fresh menu
}

TEST_F(MenuBehaviorTest, HasMinCoinIsStrictAndSaysWhy) {
    openMenu(1000);
    EXPECT_TRUE(MenuBehavior::hasMinCoin(engine, 999));
    EXPECT_EQ(shown("You Dont have enough Chips !!!!"), 0);
    // With 1000 coins a minimum of 999 is met and 1000 is not: the balance has to be above the
    // minimum. Only the refusal adds a toast.
    EXPECT_FALSE(MenuBehavior::hasMinCoin(engine, 1000));
    EXPECT_EQ(shown("You Dont have enough Chips !!!!"), 1);
}

TEST_F(MenuBehaviorTest, TwoQuickReleasesOfflineWithNoStoredListQuit) {
    openMenu(5000);
    release();
    EXPECT_EQ(device.quitRequests(), 0);
    // Three frames, well inside the window, so the second release still counts as the second. Each
    // release shows its own toast and the first is still up, hence two labels at the end.
    seconds(0.1);
    release();
    EXPECT_EQ(device.quitRequests(), 1);
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(shown("Press Agnain To Exit"), 2);
}

TEST_F(MenuBehaviorTest, ASecondReleaseAfterTheWindowStartsANewCount) {
    MenuBehavior& menu = openMenu(5000);
    release();
    // Twelve frames are enough for the count to fall back to 0. With the test before, this puts
    // the window between about 0.1 and 0.4 seconds.
    seconds(0.4);
    EXPECT_EQ(menu.exitCount, 0);
    release();
    EXPECT_EQ(menu.exitCount, 1);
    EXPECT_EQ(device.quitRequests(), 0);
}

TEST_F(MenuBehaviorTest, WhereTheAppWouldStayTheExitStepAsksFirst) {
    struct Case {
        const char* what;
        Reachability network;
        std::optional<std::string> list;
    };
    for (const Case& c : {Case{"mobile data", Reachability::ViaMobileData, std::nullopt},
                          Case{"local network", Reachability::ViaLocalNetwork, std::nullopt},
                          Case{"an empty stored list", Reachability::NotReachable, "[]"},
                          Case{"a stored list", Reachability::NotReachable, " [1, 2]\n"}}) {
        SCOPED_TRACE(c.what);
        device.setReachability(c.network);
        // Without a list no file is written, so the first two cases ask because of the network
        // alone; the last two are offline and ask because of the file alone.
        if (c.list) {
            storeList(*c.list);
        }
        MenuBehavior& menu = openMenu(5000);
        ASSERT_FALSE(questionShown());
        release();
        release();
        EXPECT_TRUE(questionShown());
        EXPECT_EQ(device.quitRequests(), 0);
        // Extra frames would bring out a quit that was merely delayed while the question is up.
        frames(5);
        EXPECT_EQ(device.quitRequests(), 0);

        menu.ConfirmExitNo();
        frames(2);
        EXPECT_FALSE(questionShown());
        EXPECT_EQ(menu.exitCount, 0);
        // The file would otherwise outlast the loop, and the check below is to rest on mobile data
        // alone. Removing a file that was not written does no harm.
        std::filesystem::remove(folder.root() / "App_Data.bin");
    }
    device.setReachability(Reachability::ViaMobileData);
    MenuBehavior& menu = *engine.find("Menu")->getComponent<MenuBehavior>();
    // The exit choice goes straight to the exit step, with no double release; Yes then quits at
    // once, without a frame in between.
    menu.onClick(MenuBehavior::kExit);
    ASSERT_TRUE(questionShown());
    menu.ConfirmExitYes();
    EXPECT_EQ(device.quitRequests(), 1);
}

TEST_F(MenuBehaviorTest, AStoredFileThatIsNoListDoesNotHoldTheAppBack) {
    // Each content lacks a bracket at one end or both: "[1, 2" is never closed, "nothing ]" never
    // opened, and a lone "[" must not pass as its own closing bracket.
    for (const char* content : {"", "{}", "[1, 2", "[", "[ \n", "nothing ]"}) {
        SCOPED_TRACE(content);
        storeList(content);
        MenuBehavior& menu = openMenu(5000);
        // The device counts requests over the whole test, so each case compares with the count
        // before its own click.
        const int before = device.quitRequests();
        menu.onClick(MenuBehavior::kExit);
        EXPECT_EQ(device.quitRequests(), before + 1);
        EXPECT_FALSE(questionShown());
    }
}

}  // namespace
}  // namespace th::test
