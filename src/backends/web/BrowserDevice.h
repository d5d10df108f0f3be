// The device as a page sees it: links open in a new tab, the network is what the browser says.
#pragma once

#include "platform/DeviceServices.h"

namespace th {

class BrowserDevice final : public DeviceServices {
  public:
    // A page cannot close its tab; quitting is logged and the game stays where it is.
    void quit() override;
    // Web links only (http, https), in a new tab that cannot reach back into the game.
    void openLink(std::string_view url) override;
    [[nodiscard]] bool canOpenLink(std::string_view url) override;
    [[nodiscard]] Reachability reachability() override;
    [[nodiscard]] std::string packageId() const override { return "com.threehands.game"; }

    [[nodiscard]] static bool isWebLink(std::string_view url);
};

}  // namespace th
