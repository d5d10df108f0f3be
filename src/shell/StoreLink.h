// Opening a promoted app's store page: the store app's link, or its web form where none handles it.
#pragma once

#include <string>
#include <string_view>

namespace th {

class Services;

class StoreLink {
  public:
    static constexpr const char* kStorePrefix = "market://details?id=";

    // The package must already be a checked store identifier (isPackageName).
    static void openApp(Services& services, std::string_view package);
    // The link that would be opened.
    [[nodiscard]] static std::string linkFor(Services& services, std::string_view package);
};

}  // namespace th
