// A coin balance damaged in the store file (a number out of range, a real, a blob, text) is set
// aside exactly as it was, logged, and the menu shows the ledger's last balance.
#include <gtest/gtest.h>

#include "StoreAppFixture.h"
#include "platform/Log.h"
#include "profile/UserProfileManager.h"

namespace th::test {
namespace {

struct Damage {
    const char* name;
    const char* literal;  // the SQL value planted as "coins"
};

class DamagedCoinsTest : public StoreAppFixture, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedCoinsTest, AreSetAsideAsTheyWereAndTheLedgerBalanceIsShown) {
    // A first launch and one stake: the ledger's last balance is 9500.
    start();
    openMenu();
    UserProfileManager::MoveCoins(-500, "stake");
    stop();
    const std::string literal = GetParam().literal;
    edit("UPDATE settings SET value = " + literal + " WHERE key = 'coins'");
    const std::string planted = query(
        "SELECT typeof(value) || ' ' || quote(value) FROM settings "
        "WHERE key = 'coins'");

    start();
    Log::startCapture();
    openMenu();
    Log::stopCapture();
    EXPECT_EQ(text("BadgeCoins"), "9500");
    EXPECT_TRUE(Log::capturedContains("\"coins\" holds"));
    EXPECT_TRUE(Log::capturedContains("read 9500 from the ledger's last balance"));
    // The next movement writes a clean balance on from there.
    EXPECT_EQ(UserProfileManager::MoveCoins(-500, "stake"), 9000);
    stop();
    EXPECT_EQ(query("SELECT typeof(value) || ' ' || quote(value) FROM settings "
                    "WHERE key = 'coins.broken'"),
              planted);
    EXPECT_EQ(query("SELECT quote(value) FROM settings WHERE key = 'coins'"), "9000");
}

INSTANTIATE_TEST_SUITE_P(Values, DamagedCoinsTest,
                         ::testing::Values(Damage{"BelowZero", "-5"},
                                           Damage{"TheLargestWholeNumber", "9223372036854775807"},
                                           Damage{"TheSmallestWholeNumber", "-9223372036854775808"},
                                           Damage{"PastInt", "2147483648"}, Damage{"AReal", "3.25"},
                                           Damage{"ABlob", "x'00ff3941'"},
                                           Damage{"Words", "'lots'"},
                                           Damage{"ANumberTooLargeAsText", "'99999999999'"}),
                         [](const auto& suite) { return std::string(suite.param.name); });

}  // namespace
}  // namespace th::test
