// Device services whose answers a test sets and whose requests it reads back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/DeviceServices.h"

namespace th {

class ScriptedDeviceServices final : public DeviceServices {
  public:
    void quit() override;
    void openLink(std::string_view url) override;
    [[nodiscard]] bool canOpenLink(std::string_view url) override;
    [[nodiscard]] Reachability reachability() override { return reachability_; }
    [[nodiscard]] std::string packageId() const override { return packageId_; }

    void setReachability(Reachability r) { reachability_ = r; }
    void setPackageId(std::string id) { packageId_ = std::move(id); }
    // Links starting with this prefix have no handler (none by default).
    void setUnhandledLinks(std::string prefix) { unhandled_ = std::move(prefix); }
    // Called on quit, e.g. to stop the frame loop.
    void setOnQuit(std::function<void()> onQuit) { onQuit_ = std::move(onQuit); }

    [[nodiscard]] int quitRequests() const { return quitRequests_; }
    [[nodiscard]] const std::vector<std::string>& openedLinks() const { return links_; }

  private:
    Reachability reachability_ = Reachability::NotReachable;
    std::string packageId_ = "com.threehands.game";
    std::function<void()> onQuit_;
    int quitRequests_ = 0;
    std::vector<std::string> links_;
    std::string unhandled_;
};

}  // namespace th
