// Reading the stored list and laying its tiles out in a centred row.
#include "shell/AppDataShelf.h"

#include <nlohmann/json.hpp>

#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "profile/StorageHandler.h"
#include "shell/AppData.h"
#include "shell/MenuBehavior.h"
#include "shell/PromotedApp.h"

namespace th {

// Rebuilds the row of promoted-app tiles from the stored list. refresh destroys the old tiles,
// reads the list through storedApps, cuts it to kTilesShown, then sets the row's visibility and
// the raised panel's height and clones one tile per app. tiles_ holds the clones made by the last
// refresh, so the next one knows what to destroy.
std::vector<PromotedApp> AppDataShelf::storedApps() const {
    if (!services().hasDataFolder()) {
        return {};
    }
    const StorageUtilities::StorageHandler storage(services().dataFolder());
    const std::optional<nlohmann::json> list = storage.LoadData(MenuBehavior::kStoredListName);
    if (!list) {
        return {};
    }
    PromotedApps read = promotedAppsFrom(*list);
    if (read.skipped > 0) {
        Log::line("Left out " + std::to_string(read.skipped) + " stored promoted apps");
    }
    return std::move(read.apps);
}

void AppDataShelf::refresh() {
    for (GameObject* tile : tiles_) {
        engine().destroy(*tile);
    }
    tiles_.clear();
    if (tileTemplate == nullptr || row == nullptr) {
        return;
    }
    std::vector<PromotedApp> apps = storedApps();
    if (apps.size() > kTilesShown) {
        apps.resize(kTilesShown);
    }
    row->setActive(!apps.empty());
    if (raised != nullptr) {
        Vec3 at = raised->localPosition();
        // The height is set to raiseBy outright, not added, so repeated refreshes do not push the
        // panel higher.
        at.y = apps.empty() ? 0.0F : raiseBy;
        raised->setLocalPosition(at);
    }
    // Centres the row on 0: four tiles 230 apart start at -230 * 3 / 2 = -345 and end at 345. The
    // empty case is split off because size() - 1 would wrap round for an unsigned 0.
    const float first =
        apps.empty() ? 0.0F : -tileSpacing * static_cast<float>(apps.size() - 1) / 2.0F;
    for (std::size_t i = 0; i < apps.size(); ++i) {
        GameObject& tile = engine().instantiate(*tileTemplate, row);
        tile.setActive(true);
        tile.setLocalPosition({first + tileSpacing * static_cast<float>(i), 0.0F, 0.0F});
        if (auto* app = tile.getComponent<AppData>()) {
            app->SetupApp(static_cast<int>(i), apps[i].name, apps[i].package, apps[i].iconUrl);
        }
        tiles_.push_back(&tile);
    }
}

void AppDataShelf::remapReferences(const ObjectMap& map) {
    map.remapInPlace(tileTemplate);
    map.remapInPlace(row);
    map.remapInPlace(raised);
}

}  // namespace th
