// A native toast that keeps the texts it was given (and logs them), for tests and headless runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/NativeToast.h"

namespace th {

class RecordingNativeToast final : public NativeToast {
  public:
    void show(std::string_view text) override;
    [[nodiscard]] const std::vector<std::string>& shown() const { return shown_; }
    void clear() { shown_.clear(); }

  private:
    std::vector<std::string> shown_;
};

}  // namespace th
