// The feed's download, its checks and the save of what passed them.
#include "shell/AppDataFeed.h"

#include <nlohmann/json.hpp>

#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "profile/StorageHandler.h"
#include "shell/MenuBehavior.h"
#include "shell/NetworkSettings.h"
#include "shell/PromotedApp.h"

namespace th {

// Downloads the promoted apps once a run and stores those that pass the checks. start calls Fetch,
// the web client's answer comes to answered, and the parsed list is saved under the name that
// AppDataShelf reads. request_ is non-zero while an answer is awaited; it blocks a second fetch
// and tells onDestroy what to cancel.
void AppDataFeed::start() {
    if (!fetchedThisRun) {
        Fetch();
    }
}

void AppDataFeed::onDestroy() {
    if (request_ != 0) {
        services().web().cancel(request_);
    }
}

void AppDataFeed::Fetch() {
    if (!services().hasSettings() || !services().hasDataFolder() || request_ != 0) {
        return;
    }
    // Set when the request goes out, not when it succeeds, so start does not repeat a failed fetch
    // in the same run.
    fetchedThisRun = true;
    WebRequest request{NetworkSettings::text(services().settings(), NetworkSettings::kPromoFeedUrl,
                                             NetworkSettings::kDefaultPromoFeedUrl)};
    request.maxBytes = kMaxFeedBytes;
    std::weak_ptr<void> alive = lifeToken();
    request_ = services().web().fetch(std::move(request), [this, alive](const WebResponse& r) {
        if (!alive.expired()) {
            answered(r);
        }
    });
}

void AppDataFeed::answered(const WebResponse& response) {
    request_ = 0;
    if (!response.ok()) {
        Log::line("The promoted apps were not fetched: " + response.error);
        return;
    }
    const std::optional<PromotedApps> read = parsePromotedApps(response.body);
    if (!read) {
        Log::line("The promoted apps feed is not a whole JSON list; the stored one stays");
        return;
    }
    if (read->skipped > 0) {
        Log::line("Left out " + std::to_string(read->skipped) + " promoted apps of the feed");
    }
    // The record is written from the parsed entries rather than the raw body, so skipped entries
    // do not reach it.
    const StorageUtilities::StorageHandler storage(services().dataFolder());
    storage.SaveData(toJson(read->apps), MenuBehavior::kStoredListName);
}

}  // namespace th
