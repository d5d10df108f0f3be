// A second, simpler sliding panel that opens and closes like the settings panel.
#pragma once

#include <string_view>

#include "platform/Component.h"

namespace th {

class Animator;
class GameObject;

class Setting final : public Cloneable<Setting> {
  public:
    static constexpr std::string_view SlideIn = "slideIn";

    Animator* animator = nullptr;
    // Shown while the panel is in: it stops the pointer on everything beneath the panel.
    GameObject* blocker = nullptr;

    void TogglePanel(bool state);
    [[nodiscard]] bool isOpen() const;

    void remapReferences(const ObjectMap& map) override;
};

}  // namespace th
