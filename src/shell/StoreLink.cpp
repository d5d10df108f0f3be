// Choosing between the store app's link and the web page.
#include "shell/StoreLink.h"

#include "platform/DeviceServices.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "shell/NetworkSettings.h"
#include "shell/PromotedApp.h"

namespace th {

// Builds the store app's link for a package and returns it if the device can open it. Otherwise
// the package goes after the web address from the settings, or after the built-in one when there
// is no settings service. openApp checks the name first, because linkFor checks nothing.
std::string StoreLink::linkFor(Services& services, std::string_view package) {
    std::string storeLink = kStorePrefix + std::string(package);
    if (services.device().canOpenLink(storeLink)) {
        return storeLink;
    }
    const std::string web =
        services.hasSettings()
            ? NetworkSettings::text(services.settings(), NetworkSettings::kStoreWebLink,
                                    NetworkSettings::kDefaultStoreWebLink)
            : NetworkSettings::kDefaultStoreWebLink;
    return web + std::string(package);
}

void StoreLink::openApp(Services& services, std::string_view package) {
    // The name goes into the link unchanged, so one that fails the check stops here.
    if (!isPackageName(package)) {
        Log::line("No store page for a package named like that");
        return;
    }
    services.device().openLink(linkFor(services, package));
}

}  // namespace th
