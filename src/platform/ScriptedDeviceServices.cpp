// Device services for tests: requests are kept, answers are set by the test.
#include "platform/ScriptedDeviceServices.h"

namespace th {

void ScriptedDeviceServices::quit() {
    ++quitRequests_;
    if (onQuit_) {
        onQuit_();
    }
}

void ScriptedDeviceServices::openLink(std::string_view url) {
    links_.emplace_back(url);
}

bool ScriptedDeviceServices::canOpenLink(std::string_view url) {
    return unhandled_.empty() || !url.starts_with(unhandled_);
}

}  // namespace th
