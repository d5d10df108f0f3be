// The device's own toast service: shows a short text outside the game's drawing.
#pragma once

#include <string_view>

namespace th {

class NativeToast {
  public:
    virtual ~NativeToast() = default;
    virtual void show(std::string_view text) = 0;
};

}  // namespace th
