// The system toast where the device has none of its own: the text shown in the game's toast box,
// stacked above the ones still up, and logged.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/NativeToast.h"

namespace th {

class Engine;

class OnScreenNativeToast final : public NativeToast {
  public:
    // How long a system toast stays, and how far a new one sits above one still showing.
    static constexpr double kSeconds = 2.0;
    static constexpr float kStackStep = 130.0F;

    explicit OnScreenNativeToast(Engine& engine) : engine_(engine) {}
    ~OnScreenNativeToast() override;
    OnScreenNativeToast(const OnScreenNativeToast&) = delete;
    OnScreenNativeToast& operator=(const OnScreenNativeToast&) = delete;

    // A phone shows its toasts one after another; drawn at one spot, a second would hide the first.
    void show(std::string_view text) override;

  private:
    Engine& engine_;
    // The label of each toast shown; expired once its toast has gone (or its screen has).
    std::vector<std::weak_ptr<void>> up_;
};

}  // namespace th
