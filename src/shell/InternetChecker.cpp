// The connectivity probe and what its answer does.
#include "shell/InternetChecker.h"

#include "platform/DeviceServices.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "shell/NetworkSettings.h"
#include "shell/Toast.h"

namespace th {
namespace {
// Sends one status-only web request when the component starts and turns its answer into the static
// isInternetAvailable flag. HasConnection keeps the id of the running probe in request_; answered
// clears it, sets the flag, shows the toast on a failure and reports the result to the device
// services. The flag and url are static, so they outlive a component and keep their values until
// they are set again or resetClassState runs.
void showOfflineToast(Engine& engine) {
    Toast::ShowToast(engine, InternetChecker::kOfflineToast, Toast::POSITION::BOTTOM,
                     Toast::LENGTH::MEDIUM);
}
}  // namespace

bool InternetChecker::isConnected(Engine& engine) {
    if (!isInternetAvailable) {
        showOfflineToast(engine);
    }
    return isInternetAvailable;
}

void InternetChecker::resetClassState() {
    url.clear();
    isInternetAvailable = false;
}

void InternetChecker::start() {
    HasConnection();
}

void InternetChecker::onDestroy() {
    if (request_ != 0) {
        services().web().cancel(request_);
    }
}

void InternetChecker::HasConnection() {
    // request_ holds a single id, so the older probe has to go first: its late answer would clear
    // the newer id and overwrite the flag.
    if (request_ != 0) {
        services().web().cancel(request_);
    }
    WebRequest probe;
    if (services().hasSettings()) {
        SettingsStore& store = services().settings();
        probe.url = url.empty() ? NetworkSettings::text(store, NetworkSettings::kProbeUrl,
                                                        NetworkSettings::kDefaultProbeUrl)
                                : url;
        probe.connectTimeoutSeconds = NetworkSettings::seconds(
            store, NetworkSettings::kProbeConnectSeconds, NetworkSettings::kDefaultProbeSeconds);
        probe.totalTimeoutSeconds = NetworkSettings::seconds(
            store, NetworkSettings::kProbeTotalSeconds, NetworkSettings::kDefaultProbeSeconds);
    } else {
        probe.url = url.empty() ? NetworkSettings::kDefaultProbeUrl : url;
    }
    probe.statusOnly = true;
    std::weak_ptr<void> alive = lifeToken();
    request_ = services().web().fetch(std::move(probe), [this, alive](const WebResponse& r) {
        if (!alive.expired()) {
            answered(r);
        }
    });
}

void InternetChecker::answered(const WebResponse& response) {
    // Cleared before anything else, so probing() is already false for whatever the answer sets
    // off.
    request_ = 0;
    if (response.ok()) {
        isConnected(true);
        Log::line(std::string("Is Connected") + (isInternetAvailable ? "True" : "False"));
    } else {
        // Shown directly, because the isConnected overload that takes a bool only sets the flag.
        showOfflineToast(engine());
        isConnected(false);
    }
    services().device().reportConnectivity(isInternetAvailable);
}

}  // namespace th
