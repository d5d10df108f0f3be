// Device services over the browser: window.open with noopener, navigator.onLine.
#include "backends/web/BrowserDevice.h"

#include <emscripten.h>

#include <string>

#include "platform/Log.h"

// clang-format off
EM_JS(void, th_device_open, (const char* url, int length), {
    window.open(UTF8ToString(url, length), "_blank", "noopener,noreferrer");
});

// The browser's flag tells only whether it has a network at all, so 1 does not promise that a
// given server answers.
EM_JS(int, th_device_online, (), {
    return navigator.onLine ? 1 : 0;
});
// clang-format on

namespace th {

bool BrowserDevice::isWebLink(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

void BrowserDevice::quit() {
    Log::line("A page cannot close its tab; the game stays open");
}

void BrowserDevice::openLink(std::string_view url) {
    if (!isWebLink(url)) {
        Log::line("Not opening " + std::string(url) + ": the browser opens web links only");
        return;
    }
    // A string_view need not end in a null byte, so the length goes along to bound the read.
    th_device_open(url.data(), static_cast<int>(url.size()));
}

bool BrowserDevice::canOpenLink(std::string_view url) {
    return isWebLink(url);
}

Reachability BrowserDevice::reachability() {
    // The flag does not tell the kind of network, so any connection counts as ViaLocalNetwork.
    return th_device_online() != 0 ? Reachability::ViaLocalNetwork : Reachability::NotReachable;
}

}  // namespace th
