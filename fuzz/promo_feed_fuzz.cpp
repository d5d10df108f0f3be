// The promotion feed as downloaded: a list of apps, every entry checked before a tile shows it.
#include <cctype>
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "shell/PromotedApp.h"

// Parses the input as a feed, checks the cap and the fields of each kept app, then writes the kept
// list as JSON and parses that again. Input refused as a whole ends the run early and counts as a
// pass.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = th::parsePromotedApps(th::fuzz::text(data, size));
    if (!read) {
        return 0;
    }
    th::fuzz::check(read->apps.size() <= th::kMaxPromotedApps, "the list is capped");
    for (const th::PromotedApp& app : read->apps) {
        th::fuzz::check(th::isPackageName(app.package), "only store identifiers reach a link");
        std::string scheme = app.iconUrl.substr(0, app.iconUrl.find(':'));
        for (char& c : scheme) {
            // Schemes ignore case, so HTTPS is compared as https. The unsigned char cast matters
            // because tolower is undefined for negative values.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        th::fuzz::check(scheme == "http" || scheme == "https",
                        "icons come over http or https only");
    }
    const auto again = th::parsePromotedApps(th::toJson(read->apps).dump());
    th::fuzz::check(again && again->apps == read->apps && again->skipped == 0,
                    "a kept list, written and read back, is the same list");
    return 0;
}
