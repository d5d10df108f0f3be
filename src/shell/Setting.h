// A second, simpler sliding panel that opens and closes like the settings panel.
#pragma once

#include <string_view>

#include "platform/Component.h"

namespace th {

class Animator;

class Setting final : public Cloneable<Setting> {
  public:
    static constexpr std::string_view SlideIn = "slideIn";

    Animator* animator = nullptr;

    void TogglePanel(bool state);

    void remapReferences(const ObjectMap& map) override;
};

}  // namespace th
