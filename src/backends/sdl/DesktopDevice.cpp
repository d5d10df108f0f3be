// Desktop device services over injected quit, open and scheme checks.
#include "backends/sdl/DesktopDevice.h"

#include <utility>

namespace th {

DesktopDevice::DesktopDevice(std::function<void()> onQuit, Opener opener, SchemeCheck handles)
    : onQuit_(std::move(onQuit)), opener_(std::move(opener)), handles_(std::move(handles)) {}

void DesktopDevice::quit() {
    // Calling an empty std::function throws, so without a callback quitting does nothing; openLink
    // guards its opener the same way.
    if (onQuit_) {
        onQuit_();
    }
}

void DesktopDevice::openLink(std::string_view url) {
    if (opener_) {
        opener_(std::string(url));
    }
}

bool DesktopDevice::canOpenLink(std::string_view url) {
    // The scheme is what stands before the first colon: mailto:x asks about mailto, while :x or
    // plain text is refused. Without a scheme check, any non-empty scheme counts as openable.
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        return false;
    }
    return !handles_ || handles_(url.substr(0, colon));
}

Reachability DesktopDevice::reachability() {
    return online_ ? Reachability::ViaLocalNetwork : Reachability::NotReachable;
}

}  // namespace th
