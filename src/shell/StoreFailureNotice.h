// Tells the player, once per kind of failure, that the settings store could not save progress.
#pragma once

#include <set>
#include <string>

#include "platform/SettingsStore.h"

namespace th {

class Engine;

class StoreFailureNotice {
  public:
    // Listens on the engine's settings store for the rest of the run; kinds already shown are
    // forgotten, so a new run tells them again.
    static void attach(Engine& engine);
    // "Progress cannot be saved: disk full".
    [[nodiscard]] static std::string text(StoreFailure kind);

  private:
    inline static std::set<StoreFailure> shown_;
};

}  // namespace th
