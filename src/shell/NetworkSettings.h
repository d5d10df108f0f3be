// The settings-store keys for the web addresses and time-outs the game uses, with their defaults.
#pragma once

#include <string>

namespace th {

class SettingsStore;

class NetworkSettings {
  public:
    // The connectivity probe: a plain-web root page of a well-known server.
    static constexpr const char* kProbeUrl = "ProbeUrl";
    static constexpr const char* kDefaultProbeUrl = "http://www.google.com/";
    // Whole seconds; absent or not positive reads as the default.
    static constexpr const char* kProbeConnectSeconds = "ProbeConnectSeconds";
    static constexpr const char* kProbeTotalSeconds = "ProbeTotalSeconds";
    static constexpr int kDefaultProbeSeconds = 3;
    // The list of promoted apps.
    static constexpr const char* kPromoFeedUrl = "PromoFeedUrl";
    static constexpr const char* kDefaultPromoFeedUrl =
        "https://promo.threehands.example/apps.json";
    // The store page on the web, followed by the package, for a device with no store app.
    static constexpr const char* kStoreWebLink = "StoreWebLink";
    static constexpr const char* kDefaultStoreWebLink =
        "https://play.google.com/store/apps/details?id=";

    // The key's text, or `fallback` when it is absent or empty.
    [[nodiscard]] static std::string text(SettingsStore& store, const char* key,
                                          const char* fallback);
    [[nodiscard]] static int seconds(SettingsStore& store, const char* key, int fallback);
};

}  // namespace th
