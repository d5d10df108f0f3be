// Stored profile values the game did not write: each key's bad values and what the game reads.
#include "profile/StoredValues.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/LabelMarkup.h"
#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"
#include "profile/UserPrefs.h"
#include "profile/UserProfileManager.h"

namespace th {
namespace {

// Plants damaged or foreign values straight into a memory store, reads them through the static
// getters of UserProfileManager and UserPrefs, and checks the result, the warning and what stays
// stored. The getters share one static store binding, so the fixture resets it and binds its own
// store before a test and resets it again afterwards. The table tests cover single keys and names;
// the others follow the coin balance and its ledger through repair, first launch and saturation.
class StoredProfile : public ::testing::Test {
  protected:
    StoredProfile() {
        UserProfileManager::resetClassState();
        UserProfileManager::bindStore(store);
        Log::startCapture();
    }
    ~StoredProfile() override {
        Log::stopCapture();
        UserProfileManager::resetClassState();
    }
    MemorySettingsStore store;
};

// One stored value and what its getter gives.
struct BadValue {
    const char* name;
    // Takes the store as an argument because the table is built when the tests are registered,
    // before a fixture and its store exist.
    std::function<void(MemorySettingsStore&)> plant;
    std::function<int()> read;
    int expected;
    const char* warning;  // a fragment of the one warning line, or empty for none
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const BadValue& value, std::ostream* out) {
    *out << value.name;
}

class BadCounters : public StoredProfile, public ::testing::WithParamInterface<BadValue> {};

TEST_P(BadCounters, ReadWithinTheirRangeOrAsTheirDefault) {
    GetParam().plant(store);
    EXPECT_EQ(GetParam().read(), GetParam().expected);
    // Read again: still one warning at most, a value read every frame must not flood the log.
    EXPECT_EQ(GetParam().read(), GetParam().expected);
    // Counts over both reads above, so a getter that warned each time would give 2 here.
    int warnings = 0;
    for (const std::string& line : Log::captured()) {
        warnings += line.find("settings store") != std::string::npos ? 1 : 0;
    }
    // An empty fragment demands silence: a match count of -1, for example, reads as 0 without a
    // warning.
    if (*GetParam().warning != '\0') {
        EXPECT_EQ(warnings, 1);
        EXPECT_TRUE(Log::capturedContains(GetParam().warning));
    } else {
        EXPECT_EQ(warnings, 0);
    }
}

// The lambda keeps only the key pointer, so keys must be string literals or live as long as the
// table.
auto setInt(const char* key, int value) {
    return [key, value](MemorySettingsStore& s) { s.setInt(key, value); };
}
auto setText(const char* key, const char* value) {
    return [key, value](MemorySettingsStore& s) { s.setString(key, value); };
}
// The properties are overloaded as getter and setter under one name; these wrappers pick the
// getter for the table.
int coins() {
    return UserProfileManager::Coins();
}
int matches() {
    return UserProfileManager::TotalMatches();
}
int wins() {
    return UserProfileManager::MatchWin();
}
int coinsWon() {
    return UserProfileManager::WinCoin();
}
int picture() {
    return UserProfileManager::Dp();
}
int cardBack() {
    return UserPrefs::CardBack();
}

// The match counter is capped here, while the coin balance and the coins won may read as high as
// INT_MAX.
constexpr int kMax = StoredValues::kMaxCount;

// Coins are salvaged where possible: " 12345 " reads as 12345, and a negative or unreadable
// balance falls back to the ledger's last one, or to 0 without a ledger. The other keys are only
// brought into range or read as 0, so the text "12" under "match" gives 0. The row names become
// test names, which is why they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Keys, BadCounters,
    ::testing::Values(
        BadValue{"CoinsNegative", setInt("coins", -5), coins, 0, "holds the number -5"},
        BadValue{"CoinsNegativeWithALedger",
                 [](MemorySettingsStore& s) {
                     // The stored -5000 loses to the balance of the last row, 10000 - 500 = 9500.
                     s.appendLedger("start", 10000, 10000);
                     s.appendLedger("stake", -500, 9500);
                     s.setInt("coins", -5000);
                 },
                 coins, 9500, "the ledger's last balance"},
        BadValue{"CoinsAtIntMax", setInt("coins", INT_MAX), coins, INT_MAX, ""},
        BadValue{"CoinsAsNumberText", setText("coins", " 12345 "), coins, 12345, "coins.broken"},
        BadValue{"CoinsAsHugeText", setText("coins", "99999999999999999999"), coins, 0,
                 "coins.broken"},
        BadValue{"CoinsAsNegativeText", setText("coins", "-300"), coins, 0, "coins.broken"},
        BadValue{"CoinsAsNegativeTextWithALedger",
                 [](MemorySettingsStore& s) {
                     // Number text is accepted for coins only when it is not negative, so "-300"
                     // gives way to the ledger's 10000.
                     s.appendLedger("start", 10000, 10000);
                     s.setString("coins", "-300");
                 },
                 coins, 10000, "the ledger's last balance"},
        BadValue{"CoinsAsWordsWithoutLedger", setText("coins", "lots"), coins, 0,
                 "read 0 from nothing (no ledger)"},
        BadValue{"CoinsAsWordsWithALedger",
                 [](MemorySettingsStore& s) {
                     s.appendLedger("start", 10000, 10000);
                     s.appendLedger("stake", -500, 9500);
                     s.setString("coins", "lots");
                 },
                 coins, 9500, "the ledger's last balance"},
        BadValue{"MatchesNegative", setInt("match", -1), matches, 0, ""},
        BadValue{"MatchesAtIntMax", setInt("match", INT_MAX), matches, kMax, ""},
        BadValue{"MatchesAsText", setText("match", "12"), matches, 0, "\"match\" holds a value"},
        BadValue{"WinsNegative", setInt("win", INT_MIN), wins, 0, ""},
        BadValue{"WinsAsText", setText("win", "<#ff0000>"), wins, 0, "\"win\" holds a value"},
        BadValue{"CoinsWonAtIntMax", setInt("winCoin", INT_MAX), coinsWon, INT_MAX, ""},
        BadValue{"CoinsWonNegative", setInt("winCoin", -9), coinsWon, 0, ""},
        BadValue{"PictureOutOfTheList", setInt("DP", 5), picture, 0, "is not in the list"},
        BadValue{"PictureNegative", setInt("DP", -1), picture, 0, "is not in the list"},
        BadValue{"PictureFromTheGallery", setInt("DP", 4), picture, 4, ""},
        BadValue{"CardBackAsText", setText("card_Back", "3"), cardBack, 0,
                 "\"card_Back\" holds a value"}),
    [](const auto& suite) { return std::string(suite.param.name); });

// The unreadable row is kept aside untouched; the next coin movement writes a clean number.
TEST_F(StoredProfile, CoinsStoredAsTextAreKeptAsideAndRepairedByTheNextMove) {
    // The comma makes this unreadable as a number; it is not taken as 12000, and the ledger's
    // 10000 is read instead.
    store.setString("coins", "12,000");
    store.appendLedger("start", 10000, 10000);
    EXPECT_EQ(UserProfileManager::Coins(), 10000);
    EXPECT_EQ(store.getString("coins.broken"), "12,000");
    // The move starts from the balance the getter gives, not from the damaged row: 10000 - 500 =
    // 9500.
    EXPECT_EQ(UserProfileManager::MoveCoins(-500, "stake"), 9500);
    EXPECT_EQ(store.getRaw("coins").kind, StoredValue::Kind::Integer);
    EXPECT_EQ(store.getInt("coins"), 9500);
    EXPECT_EQ(store.getString("coins.broken"), "12,000");
    // The time is copied from the row itself because it depends on the clock; reason, amount and
    // balance are what is compared.
    EXPECT_EQ(store.ledger(1).back(),
              (LedgerEntry{store.ledger(1).back().time, "stake", -500, 9500}));
}

// A flag of the wrong type must not start the profile over and wipe the player's coins.
TEST_F(StoredProfile, AFirstLaunchFlagOfTheWrongTypeKeepsTheProfile) {
    // A first launch would write 10000 coins, so the 42000 surviving below shows that this text
    // did not count as a missing flag.
    store.setString("isFirstGameLaunch", "yes");
    store.setInt("coins", 42000);
    // Declared before the engine, so it is destroyed after it and is still there while the engine
    // shuts down.
    ComponentSlot<UserProfileManager> live;
    Engine engine;
    engine.services().setSettings(store);
    engine.createObject("Profile").addComponent<UserProfileManager>(live);
    EXPECT_EQ(store.getInt("coins"), 42000);
    EXPECT_TRUE(Log::capturedContains("\"isFirstGameLaunch\""));
}

// A store that lost its values but kept its ledger is no new player: the coins are not reset.
TEST_F(StoredProfile, AFirstLaunchOverAKeptLedgerTakesItsBalance) {
    // The last balance wins, so 10000, 9500, 12500 gives 12500. A last balance of 0 is a real
    // balance and stays 0; only an empty ledger gives the starting 10000.
    for (const auto& [ledger, coins] : std::vector<std::pair<std::vector<int>, int>>{
             {{}, 10000}, {{10000, 9500, 12500}, 12500}, {{10000, 0}, 0}}) {
        MemorySettingsStore fresh;
        UserProfileManager::resetClassState();
        // The binding is static and still points at another store, so each round has to move it to
        // its own.
        UserProfileManager::bindStore(fresh);
        for (const int balance : ledger) {
            fresh.appendLedger("move", 0, balance);
        }
        ComponentSlot<UserProfileManager> live;
        Engine engine;
        engine.services().setSettings(fresh);
        engine.createObject("Profile").addComponent<UserProfileManager>(live);
        EXPECT_EQ(fresh.getInt("coins"), coins) << ledger.size() << " entries";
        EXPECT_EQ(fresh.getInt("isFirstGameLaunch"), 1);
        // For the empty ledger this also requires the launch to have written a row, since back()
        // needs one.
        EXPECT_EQ(fresh.ledger(1).back().balance, coins);
    }
}

// Every coin movement is one ledger row with the balance it left; charges stop at 0 and pays
// at INT_MAX, and the row tells what really moved.
TEST_F(StoredProfile, CoinMovementsSaturateAndEachIsOneLedgerRow) {
    // Written past MoveCoins, so it leaves no ledger row. The charge of 1000 can then take only
    // 700, and that is the amount recorded.
    store.setInt("coins", 700);
    EXPECT_EQ(UserProfileManager::MoveCoins(-1000, "stake"), 0);
    // Leaves room for 100 coins, so a payout of 1500 is recorded as 100.
    store.setInt("coins", INT_MAX - 100);
    EXPECT_EQ(UserProfileManager::MoveCoins(1500, "payout"), INT_MAX);
    // Rows come oldest first, and asking for more than there are gives just the two.
    const auto rows = store.ledger(10);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].reason, "stake");
    EXPECT_EQ(rows[0].amount, -700);
    EXPECT_EQ(rows[0].balance, 0);
    EXPECT_EQ(rows[1].amount, 100);
    EXPECT_EQ(rows[1].balance, INT_MAX);
}

struct NameCase {
    const char* name;
    // A std::string and not a char pointer, since one case holds a zero byte in the middle.
    std::string stored;
    std::string read;
};

void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.name;
}

class StoredNames : public StoredProfile, public ::testing::WithParamInterface<NameCase> {};

TEST_P(StoredNames, ReadFitToShow) {
    store.setString("UeserName", GetParam().stored);
    const std::string name = UserProfileManager::UserName();
    EXPECT_EQ(name, GetParam().read);
    // No colour markup survives into a label.
    for (const LabelRun& run : LabelMarkup::parse(name + " won this round")) {
        EXPECT_FALSE(run.color.has_value());
    }
    // The store keeps what was written.
    EXPECT_EQ(store.getString("UeserName"), GetParam().stored);
}

// The control case passes its length, 12, because a plain literal would end at the zero byte; the
// zero, newline, escape and delete bytes go, and the printable "[31m" stays. In the markup case
// only "<" is replaced, which is enough to stop a tag from opening. The broken case loses a stray
// byte, a lead byte without its follower and a sequence cut off at the end.
INSTANTIATE_TEST_SUITE_P(
    Names, StoredNames,
    ::testing::Values(NameCase{"Plain", "Mara", "Mara"}, NameCase{"Empty", "", ""},
                      NameCase{"OverLong", std::string(100, 'n'), std::string(24, 'n')},
                      // 24 characters, not 24 bytes: a two-byte letter is never cut in half.
                      NameCase{"AccentsCutByCharacter", "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ",
                               "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ"},
                      NameCase{"ControlBytes", std::string("Ma\0r\na\x1b[31m\x7f", 12), "Mara[31m"},
                      NameCase{"Markup", "<#ff0000>Red</color>", "\u2039#ff0000>Red\u2039/color>"},
                      NameCase{"BrokenUtf8", "Ma\xff\xc3ra\xe2\x82", "Mara"}),
    [](const auto& suite) { return std::string(suite.param.name); });

// The sum stops at the limit instead of overflowing, which for a signed int would be undefined
// behaviour.
TEST(StoredValueSums, SaturateAtBothEnds) {
    EXPECT_EQ(StoredValues::saturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(StoredValues::saturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(StoredValues::saturatingAdd(2, 3), 5);
}

}  // namespace
}  // namespace th
