// What the game asks of the device: quitting, opening a link, network reachability, its id.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace th {

enum class Reachability : std::uint8_t { NotReachable = 0, ViaMobileData = 1, ViaLocalNetwork = 2 };

class DeviceServices {
  public:
    virtual ~DeviceServices() = default;
    // Asks the app to end after the current frame.
    virtual void quit() = 0;
    virtual void openLink(std::string_view url) = 0;
    // Whether something on the device handles links like this one (a store app for market://).
    [[nodiscard]] virtual bool canOpenLink(std::string_view /*url*/) { return true; }
    // The connectivity check's latest answer, for a device that has no reachability of its own.
    virtual void reportConnectivity(bool /*online*/) {}
    [[nodiscard]] virtual Reachability reachability() = 0;
    [[nodiscard]] virtual std::string packageId() const = 0;
};

}  // namespace th
