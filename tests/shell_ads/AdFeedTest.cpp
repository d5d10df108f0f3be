// The ad feed's reader: what makes a creative, what is left out and what is no feed at all.
#include "shell/AdFeed.h"

#include <gtest/gtest.h>

#include <string>

namespace th {
namespace {

// Hands JSON text to parseAdFeed and checks the outcomes it keeps apart: an entry that becomes a
// creative, an entry left out but counted in skipped, and text that yields no feed at all. A
// result that tests false means the whole text was refused, whereas an empty list is still a feed.
// Each test reads just the returned value, so no state or order is shared between them.
TEST(AdFeedTest, ReadsEveryKindWithItsPictureAndLink) {
    const auto feed = parseAdFeed(R"([
        {"kind": "banner", "picture": "http://127.0.0.1/b.png", "link": "https://example.org/x"},
        {"kind": "interstitial", "picture": "https://ads.example/i.png"},
        {"kind": "video", "picture": "http://ads.example/v.png", "extra": [1, 2]}])");
    ASSERT_TRUE(feed);
    ASSERT_EQ(feed->creatives.size(), 3U);
    EXPECT_EQ(feed->creatives[0],
              (AdCreativeEntry{AdKind::Banner, "http://127.0.0.1/b.png", "https://example.org/x"}));
    EXPECT_EQ(feed->creatives[1].kind, AdKind::Interstitial);
    EXPECT_EQ(feed->creatives[2].kind, AdKind::RewardedVideo);
    EXPECT_EQ(feed->skipped, 0U);
}

TEST(AdFeedTest, LeavesOutEntriesThatMakeNoCreative) {
    // Each entry has its own reason to be left out: an unknown kind, no picture, a scheme other
    // than http or https, an empty host, a space in the address, a script link, a link or kind of
    // the wrong type, and elements that are no objects.
    const char* entries[] = {
        R"({"kind": "popup", "picture": "http://a.example/p.png"})",
        R"({"kind": "banner"})",
        R"({"kind": "banner", "picture": "file:///etc/passwd"})",
        R"({"kind": "banner", "picture": "http:///no-host.png"})",
        R"({"kind": "banner", "picture": "http://a.example/a b.png"})",
        R"j({"kind": "banner", "picture": "http://a.example/p.png", "link": "javascript:x()"})j",
        R"({"kind": "banner", "picture": "http://a.example/p.png", "link": 5})",
        R"({"kind": 1, "picture": "http://a.example/p.png"})",
        R"("banner")",
        R"(null)",
    };
    for (const char* entry : entries) {
        SCOPED_TRACE(entry);
        // Wrapping one entry at a time pins skipped == 1 on that entry, and shows that a bad entry
        // does not make the parser refuse the feed.
        const auto feed = parseAdFeed(std::string("[") + entry + "]");
        ASSERT_TRUE(feed);
        EXPECT_TRUE(feed->creatives.empty());
        EXPECT_EQ(feed->skipped, 1U);
    }
}

TEST(AdFeedTest, RefusesTextThatIsNoListOfCreatives) {
    // The brackets balance, so the text is well formed and its depth, one level past kMaxDepth, is
    // what gets it refused.
    const std::string deep =
        std::string(AdFeed::kMaxDepth + 1, '[') + std::string(AdFeed::kMaxDepth + 1, ']');
    for (const std::string& text :
         {std::string(), std::string("{}"), std::string(R"({"kind":"banner"})"),
          std::string(R"([{"kind": "banner", "picture": "http://a.example/p.png"})"),
          std::string("[1, 2"), std::string("\"[]\""), deep}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseAdFeed(text));
    }
}

TEST(AdFeedTest, BracketsInsideStringsDoNotCountAsNesting) {
    // The C++ literal puts a backslash and a quote into the JSON, which reads back as a plain
    // quote. A depth count that took this quote for the end of the string would count the twenty
    // braces after it as nesting.
    const std::string link =
        "https://a.example/?q=" + std::string(20, '[') + "\\\"" + std::string(20, '{');
    const auto feed = parseAdFeed(R"([{"kind": "banner", "picture": "http://a.example/p.png",
                                       "link": ")" +
                                  link + R"("}])");
    ASSERT_TRUE(feed);
    ASSERT_EQ(feed->creatives.size(), 1U);
    EXPECT_EQ(feed->creatives[0].link,
              "https://a.example/?q=" + std::string(20, '[') + "\"" + std::string(20, '{'));
}

TEST(AdFeedTest, KeepsAtMostTheLimitOfCreatives) {
    std::string text = "[";
    for (std::size_t i = 0; i < AdFeed::kMaxCreatives + 3; ++i) {
        text += std::string(i == 0 ? "" : ",") +
                R"({"kind": "banner", "picture": "http://a.example/)" + std::to_string(i) +
                R"(.png"})";
    }
    const auto feed = parseAdFeed(text + "]");
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->creatives.size(), AdFeed::kMaxCreatives);
    // The three entries past the limit are well formed, yet they are counted in skipped just like
    // malformed ones.
    EXPECT_EQ(feed->skipped, 3U);
}

TEST(AdFeedTest, AnEmptyListIsAFeedWithNothingInIt) {
    const auto feed = parseAdFeed("[]");
    ASSERT_TRUE(feed);
    EXPECT_TRUE(feed->creatives.empty());
}

}  // namespace
}  // namespace th
