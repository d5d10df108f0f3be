// The player's stored values: first launch, later launches, the coin floor, the labels, the
// pictures and name editing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"
#include "platform/TextInput.h"
#include "profile/StoredValues.h"
#include "profile/UserPrefs.h"
#include "profile/UserProfileManager.h"

namespace th {
namespace {

// Follows the player's profile from first launch through later launches, changes, display and name
// editing. The static properties work on the bound store, while a live manager is given its store
// through the engine's settings service, so the fixture hands the same MemorySettingsStore to
// both. Creating a manager runs the launch step, which fills an empty store and leaves a set-up
// one alone. Static state outlives a test, so it is reset before and after each one.
class ProfileTest : public ::testing::Test {
  protected:
    ProfileTest() {
        UserProfileManager::resetClassState();
        UserProfileManager::bindStore(store);
        engine.services().setSettings(store);
        Log::startCapture();
    }
    ~ProfileTest() override {
        Log::stopCapture();
        UserProfileManager::resetClassState();
    }

    // The object is active, so the launch step has already run when this returns; callers check
    // the store without stepping the engine.
    UserProfileManager& createManager() {
        return engine.createObject("Profile").addComponent<UserProfileManager>(live);
    }

    MemorySettingsStore store;
    // Stands before the engine so that it is destroyed after it, as members go in reverse order.
    ComponentSlot<UserProfileManager> live;
    Engine engine;
};

TEST_F(ProfileTest, TheFirstLaunchSetsUpTheProfileUnderItsKeys) {
    UserProfileManager& manager = createManager();
    EXPECT_EQ(live.get(), &manager);
    // 1 means that the first launch has been done, so a missing flag is what starts the set-up.
    EXPECT_EQ(store.getInt("isFirstGameLaunch"), 1);
    EXPECT_EQ(store.getInt("coins"), 10000);
    EXPECT_EQ(store.getInt("match"), 0);
    EXPECT_EQ(store.getInt("win"), 0);
    EXPECT_EQ(store.getInt("winCoin"), 0);
    EXPECT_EQ(store.getString("UeserName"), "Guest");
    EXPECT_EQ(store.getInt("Audio"), 1);
    EXPECT_EQ(store.getInt("bg"), 12);
    // Counters are written, not merely absent.
    for (const char* key : {"match", "win", "winCoin"}) {
        EXPECT_TRUE(store.hasKey(key)) << key;
    }
    EXPECT_EQ(UserProfileManager::Coins(), 10000);
    EXPECT_EQ(UserProfileManager::UserName(), "Guest");
    EXPECT_EQ(UserPrefs::Background(), 12);
}

TEST_F(ProfileTest, LaterLaunchesOverwriteNothing) {
    static_cast<void>(createManager());
    // Zero coins and an empty name look like a fresh profile; keeping them shows that the launch
    // goes by its flag and not by the values.
    UserProfileManager::Coins(0);
    UserProfileManager::TotalMatches(7);
    UserProfileManager::UserName("");
    store.setInt("Audio", 0);
    UserPrefs::Background(3);

    // Stands in for a new process: the static state is dropped and the same stored values are
    // bound again.
    UserProfileManager::resetClassState();
    UserProfileManager::bindStore(store);
    static_cast<void>(createManager());
    EXPECT_EQ(UserProfileManager::Coins(), 0);
    EXPECT_EQ(UserProfileManager::TotalMatches(), 7);
    EXPECT_EQ(UserProfileManager::UserName(), "");
    EXPECT_EQ(UserProfileManager::_userName, "");
    EXPECT_EQ(UserProfileManager::_match, 7);
    EXPECT_EQ(store.getInt("Audio"), 0);
    EXPECT_EQ(UserPrefs::Background(), 3);
}

TEST_F(ProfileTest, TheCoinBalanceNeverGoesBelowZero) {
    struct Case {
        int balance;
        int change;
        int expected;
    };
    // The sum is formed by the caller and the setter applies the floor: 500 - 700 = -200 is stored
    // as 0, while 500 - 499 = 1 is stored as it is.
    const Case cases[] = {
        {500, -700, 0}, {500, -500, 0}, {500, -499, 1}, {0, -1, 0}, {500, 1500, 2000},
    };
    for (const Case& c : cases) {
        UserProfileManager::Coins(c.balance);
        UserProfileManager::Coins(UserProfileManager::Coins() + c.change);
        EXPECT_EQ(UserProfileManager::Coins(), c.expected) << c.balance << " " << c.change;
        EXPECT_EQ(store.getInt("coins"), c.expected);
    }
    EXPECT_TRUE(Log::capturedContains("Set Coin:"));
    // A balance damaged below 0 outside the game reads as the ledger's last one, never below 0.
    store.setInt("coins", -40);
    // The setter keeps the ledger up to date too: the last case left 500 + 1500 = 2000 there, and
    // that replaces the -40.
    EXPECT_EQ(UserProfileManager::Coins(), 2000);
    store.appendLedger("damaged", -2040, -40);
    store.deleteKey("coins.broken");
    // The floor holds for the ledger as well: its last balance is now -40, and the getter gives 0.
    EXPECT_EQ(UserProfileManager::Coins(), 0);
}

TEST_F(ProfileTest, PropertiesReadTheStoreNotTheCache) {
    UserProfileManager::MatchWin(3);
    // Changed behind the property's back; the 3 set through it just before must not be what is
    // read.
    store.setInt("win", 9);
    store.setInt("winCoin", 4500);
    store.setString("UeserName", "Ada");
    EXPECT_EQ(UserProfileManager::MatchWin(), 9);
    EXPECT_EQ(UserProfileManager::WinCoin(), 4500);
    EXPECT_EQ(UserProfileManager::UserName(), "Ada");
    // Reading the property also refreshes its static copy, here with the 4500 just read from the
    // store.
    EXPECT_EQ(UserProfileManager::_winCoin, 4500);
}

TEST_F(ProfileTest, ThemeChoicesUseTheirOwnKeys) {
    UserPrefs::CardFace(1);
    UserPrefs::CardBack(2);
    UserPrefs::Background(3);
    UserPrefs::Tabel(4);
    // The literal key spellings are what players' stores already hold; changing one would lose the
    // choice saved under it.
    EXPECT_EQ(store.getInt("card_Face"), 1);
    EXPECT_EQ(store.getInt("card_Back"), 2);
    EXPECT_EQ(store.getInt("bg"), 3);
    EXPECT_EQ(store.getInt("table"), 4);
    EXPECT_EQ(UserPrefs::Tabel(), 4);
}

TEST_F(ProfileTest, TheStartUpLogsTheBalanceBeforeAndAfter) {
    static_cast<void>(createManager());
    const auto& lines = Log::captured();
    std::vector<std::string> coinLines;
    for (const std::string& l : lines) {
        // The space before the colon matters: it leaves out the setter's own "Set Coin:" lines.
        if (l.find("Coin : ") != std::string::npos) {
            coinLines.push_back(l);
        }
    }
    // One line comes before the set-up, when the empty store reads 0, and one after it with 10000.
    ASSERT_EQ(coinLines.size(), 2U);
    EXPECT_NE(coinLines[0].find("Coin : 0"), std::string::npos);
    EXPECT_NE(coinLines[1].find("Coin : 10000"), std::string::npos);
}

TEST_F(ProfileTest, TheProfileLabelsShowTheStoredValues) {
    GameObject& panel = engine.createObject("Profile panel");
    // Inactive while the labels are assigned, so that the manager wakes with all of them in place.
    panel.setActive(false);
    auto& manager = panel.addComponent<UserProfileManager>(live);
    std::vector<Label*> labels;
    for (int i = 0; i < 5; ++i) {
        labels.push_back(&engine.createObject("L" + std::to_string(i)).addComponent<Label>());
    }
    manager.totalCoins = labels[0];
    manager.totalMatchs = labels[1];
    manager.totalWins = labels[2];
    manager.totalCollectedCoin = labels[3];
    manager.MainCanvas_totalCoins = labels[4];
    panel.setActive(true);
    engine.step(1.0 / 30.0);
    EXPECT_EQ(labels[0]->text(), "Chips: 10000");
    EXPECT_EQ(labels[1]->text(), "Total Matches: 0");
    EXPECT_EQ(labels[2]->text(), "Total Win: 0");
    EXPECT_EQ(labels[3]->text(), "Total Chips Collected: 0");
    // The main canvas shows the bare number, without the "Chips: " prefix of the profile panel.
    EXPECT_EQ(labels[4]->text(), "10000");

    UserProfileManager::Coins(UserProfileManager::Coins() - 1500);
    // The new balance, 10000 - 1500 = 8500, is brought to the labels by this call.
    manager.UpdateProfile();
    EXPECT_EQ(labels[0]->text(), "Chips: 8500");
    EXPECT_EQ(labels[4]->text(), "8500");
}

TEST_F(ProfileTest, BothPicturesShowTheStoredAvatar) {
    // Four separate objects, so the comparisons below tell by pointer which avatar was chosen,
    // although the pictures are alike.
    std::vector<PictureRef> avatars;
    for (int i = 0; i < 4; ++i) {
        avatars.push_back(std::make_shared<const Picture>());
    }
    auto& manager = createManager();
    // at() throws for an index outside 0 to 3, so a wrong avatar number fails the test loudly.
    manager.avatarSprite = [&avatars](int i) { return avatars.at(static_cast<std::size_t>(i)); };
    manager.myProfile = &engine.createObject("Profile picture").addComponent<Image>();
    manager.MainCanvas_myProfile = &engine.createObject("Badge picture").addComponent<Image>();
    store.setInt("DP", 2);
    manager.UpdateProfile();
    EXPECT_EQ(manager.myProfile->picture(), avatars[2]);
    EXPECT_EQ(manager.MainCanvas_myProfile->picture(), avatars[2]);
}

// A profile manager with its name label, the editor's panel and the field in it.
class NameEditTest : public ProfileTest, public ::testing::WithParamInterface<std::string> {
  protected:
    NameEditTest() {
        // Wired while inactive, as a screen is, so that it wakes with its references set.
        GameObject& root = engine.createObject("Profile");
        root.setActive(false);
        manager = &root.addComponent<UserProfileManager>(live);
        manager->nameText = &engine.createObject("NameText", &root).addComponent<Label>();
        manager->MainCanvas_UserName = &engine.createObject("Badge", &root).addComponent<Label>();
        manager->nameInput = &engine.createObject("NameInput", &root);
        manager->nameField =
            &engine.createObject("Field", manager->nameInput).addComponent<TextInput>();
        root.setActive(true);
        engine.step(1.0 / 30.0);
    }

    [[nodiscard]] bool labelShown() const { return manager->nameText->gameObject().activeSelf(); }
    [[nodiscard]] bool editorShown() const { return manager->nameInput->activeSelf(); }

    // Borrowed from the engine, which holds the component; set in the constructor, before a test
    // body runs.
    UserProfileManager* manager = nullptr;
};

// A plain TEST_F on a parameterised fixture runs once, outside the name list; it must not call
// GetParam().
TEST_F(NameEditTest, TheEditorStartsClosedAndOpensOnTheStoredName) {
    EXPECT_TRUE(labelShown());
    EXPECT_FALSE(editorShown());
    // Stored after the manager woke with "Guest", so the field can show "Mara" only if opening the
    // editor reads the name afresh.
    UserProfileManager::UserName("Mara");
    manager->OnClickNameEdit();
    EXPECT_FALSE(labelShown());
    EXPECT_TRUE(editorShown());
    EXPECT_EQ(manager->nameField->text(), "Mara");
}

TEST_P(NameEditTest, ConfirmingStoresTheTextAsItStandsAndClosesTheEditor) {
    manager->OnClickNameEdit();
    manager->nameField->setText(GetParam());
    manager->EditName();
    EXPECT_EQ(store.getString("UeserName"), GetParam());
    // The store keeps every character; what is read back and shown is cut to 24.
    const std::string shown = std::string(GetParam()).substr(0, StoredValues::kMaxNameLength);
    EXPECT_EQ(UserProfileManager::_userName, shown);
    EXPECT_EQ(manager->nameText->text(), shown);
    EXPECT_EQ(manager->MainCanvas_UserName->text(), shown);
    EXPECT_TRUE(labelShown());
    EXPECT_FALSE(editorShown());
}

// An empty name and surrounding spaces are accepted and stored untouched; nothing is trimmed or
// replaced by a default.
INSTANTIATE_TEST_SUITE_P(Names, NameEditTest,
                         ::testing::Values("Ana Lu", "", "  spaced out  ",
                                           "A name far longer than any label has room for"));

TEST_F(NameEditTest, ASecondConfirmOfTheSameEditChangesNothing) {
    manager->OnClickNameEdit();
    manager->nameField->setText("First");
    manager->EditName();
    // The first confirm closed the editor, so this text belongs to no open edit and the next
    // EditName must ignore it.
    manager->nameField->setText("Second");
    manager->EditName();
    EXPECT_EQ(store.getString("UeserName"), "First");
}

TEST_F(ProfileTest, WithoutABoundStoreAPropertySaysSo) {
    // The engine still has its settings, but the static properties use only the bound store, so
    // getter and setter both throw.
    UserProfileManager::resetClassState();
    EXPECT_THROW(static_cast<void>(UserProfileManager::Coins()), std::logic_error);
    EXPECT_THROW(UserPrefs::Tabel(1), std::logic_error);
}

}  // namespace
}  // namespace th
