// The device services of a desktop run: quitting, links through the desktop, the probe's
// reachability.
#pragma once

#include <functional>
#include <string>

#include "platform/DeviceServices.h"

namespace th {

// A desktop has no reachability of its own worth asking, so it reports the connectivity
// check's latest answer (offline until one arrives).
class DesktopDevice final : public DeviceServices {
  public:
    using Opener = std::function<bool(const std::string& url)>;
    using SchemeCheck = std::function<bool(std::string_view scheme)>;

    DesktopDevice(std::function<void()> onQuit, Opener opener, SchemeCheck handles);

    void quit() override;
    void openLink(std::string_view url) override;
    [[nodiscard]] bool canOpenLink(std::string_view url) override;
    [[nodiscard]] Reachability reachability() override;
    [[nodiscard]] std::string packageId() const override { return "com.threehands.game"; }
    void reportConnectivity(bool online) override { online_ = online; }

  private:
    std::function<void()> onQuit_;
    Opener opener_;
    SchemeCheck handles_;
    bool online_ = false;
};

}  // namespace th
