// The ad feed as downloaded: only whole, checked creatives come out of it.
#include "FuzzSupport.h"
#include "shell/AdFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto feed = th::parseAdFeed(th::fuzz::text(data, size));
    if (!feed) {
        return 0;
    }
    th::fuzz::check(feed->creatives.size() <= th::AdFeed::kMaxCreatives, "the feed is capped");
    for (const th::AdCreativeEntry& ad : feed->creatives) {
        th::fuzz::check(th::isWebUrl(ad.picture), "a picture comes from a web address");
        th::fuzz::check(ad.link.empty() || th::isWebUrl(ad.link), "a link opens a web address");
    }
    return 0;
}
