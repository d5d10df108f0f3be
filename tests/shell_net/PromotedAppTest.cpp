// What counts as a plain app name, a store identifier and a usable feed.
#include "shell/PromotedApp.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace th::test {
namespace {

// Checks the text rules behind the promoted-app list by calling its functions directly, with no
// engine or server. Names and package identifiers are tried alone first; the parsing tests then
// show that a broken entry is skipped and counted while the good ones survive. Neighbouring good
// and bad values mark the borders, such as 64 and 65 letters.
TEST(PromotedAppTest, PlainNamesAreShortAndCannotLeaveTheFolder) {
    for (const std::string& good :
         std::vector<std::string>{"Poker", "Card Games 2", "a-b_c.d", ".x", std::string(64, 'a')}) {
        EXPECT_TRUE(isPlainAppName(good)) << good;
    }
    // The explicit length of 6 keeps the zero byte inside the string. Without it the text would
    // end at "nul", which is a plain name.
    for (const std::string& bad :
         std::vector<std::string>{"", "..", "a..b", "a/b", "a\\b", "../x", std::string(65, 'a'),
                                  std::string("nul\0in", 6), "tab\there", "caf\xc3\xa9", "x:y"}) {
        EXPECT_FALSE(isPlainAppName(bad)) << bad;
    }
}

TEST(PromotedAppTest, PackagesAreStoreIdentifiersAndNothingElse) {
    for (const char* good : {"com.example.poker", "a.b", "com.Example_2.x9"}) {
        EXPECT_TRUE(isPackageName(good)) << good;
    }
    // A digit may stand inside a part, as in "x9" above, but may not begin one, as in "a.2b". The
    // last value is well formed and fails only by its length of 257.
    for (const std::string& bad : std::vector<std::string>{
             "", "poker", ".a.b", "a.b.", "a..b", "1a.b", "a.2b", "a.b&c=1", "a.b c", "a.b/../c",
             "a.b#x", std::string(250, 'a') + ".bbbbbb"}) {
        EXPECT_FALSE(isPackageName(bad)) << bad;
    }
}

TEST(PromotedAppTest, OnlyAWholeArrayParsesAndBadEntriesAreCounted) {
    // Text after a complete array, as in "[] x", spoils the whole, and so does a list that breaks
    // off.
    for (const char* notAList : {"", "{}", "[", R"([{"name":"A")", "null", "nope", "[] x"}) {
        EXPECT_FALSE(parsePromotedApps(notAList)) << notAList;
    }
    // The first and last entries are kept: the scheme's letter case and an unknown key do no harm.
    // An empty name, an ftp address and a numeric package make the three skipped.
    const auto read = parsePromotedApps(
        R"([{"name":"A","package":"com.a.b","icon":"https://x/a.png"},
            {"name":"","package":"com.a.b","icon":"https://x/a.png"},
            {"name":"B","package":"com.a.b","icon":"ftp://x/a.png"},
            {"name":"C","package":7,"icon":"http://x/c.png"},
            {"name":"D","package":"com.d.e","icon":"HTTP://x/d.png","extra":1}])");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->apps.size(), 2U);
    EXPECT_EQ(read->apps[0], (PromotedApp{"A", "com.a.b", "https://x/a.png"}));
    EXPECT_EQ(read->apps[1].name, "D");
    EXPECT_EQ(read->skipped, 3U);
}

TEST(PromotedAppTest, AStoredListReadsBackAsItWasWrittenAndLongListsAreCut) {
    // The entries are all equal, so this also shows that duplicates are not merged. The three
    // beyond the limit are reported as skipped.
    std::vector<PromotedApp> many(kMaxPromotedApps + 3, PromotedApp{"A", "com.a.b", "http://x/"});
    const PromotedApps read = promotedAppsFrom(toJson(many));
    EXPECT_EQ(read.apps.size(), kMaxPromotedApps);
    EXPECT_EQ(read.skipped, 3U);
    EXPECT_EQ(read.apps.front(), many.front());
}

}  // namespace
}  // namespace th::test
