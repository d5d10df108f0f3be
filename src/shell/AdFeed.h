// The ad feed: a JSON list of creatives, each a kind, a PNG picture's URL and a link.
//
//   [{"kind": "banner", "picture": "https://ads.example/b.png", "link": "https://example"},
//    {"kind": "interstitial", "picture": "https://ads.example/i.png"},
//    {"kind": "video", "picture": "https://ads.example/v.png"}]
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AdClient.h"

namespace th {

struct AdCreativeEntry {
    AdKind kind = AdKind::Banner;
    std::string picture;  // http or https
    std::string link;     // http or https, or empty: opened when the banner is pressed

    friend bool operator==(const AdCreativeEntry&, const AdCreativeEntry&) = default;
};

struct AdFeed {
    static constexpr std::size_t kMaxCreatives = 16;
    static constexpr std::size_t kMaxUrlLength = 2048;
    static constexpr int kMaxDepth = 8;

    std::vector<AdCreativeEntry> creatives;
    // Entries left out: an unknown kind, a missing or non-web URL, past the count.
    std::size_t skipped = 0;
};

// The feed, or nullopt when the text is not a JSON array (or is nested past kMaxDepth). Entries
// that do not make a creative are skipped and counted; an empty list is a valid feed.
[[nodiscard]] std::optional<AdFeed> parseAdFeed(std::string_view text);

// An http:// or https:// URL of at most kMaxUrlLength bytes, with a host and no control
// characters or spaces.
[[nodiscard]] bool isWebUrl(std::string_view url);

}  // namespace th
