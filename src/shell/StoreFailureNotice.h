// Tells the player that the settings store cannot save progress: a notice that stands over every
// screen while writes fail and goes when one lands again, and the store's own notices as toasts.
#pragma once

#include <string>
#include <string_view>

#include "platform/SettingsStore.h"

namespace th {

class Engine;

class StoreFailureNotice {
  public:
    // The standing notice's object, kept across screen loads.
    static constexpr std::string_view kBannerName = "StoreFailureBanner";

    // Listens on the engine's settings store for the rest of the run.
    static void attach(Engine& engine);
    // "Progress cannot be saved: disk full".
    [[nodiscard]] static std::string text(StoreFailure kind);

  private:
    static void show(Engine& engine, const std::string& message);
    static void hide(Engine& engine);
};

}  // namespace th
