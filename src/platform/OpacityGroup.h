// An opacity group: fades everything beneath it, and can shut it off from the pointer.
#pragma once

#include "platform/Component.h"

namespace th {

// With blocksRaycasts the group's own rectangle (if it has a size) stops the pointer, so
// nothing beneath it on screen can be worked; without it neither the group nor anything in it
// receives the pointer. A group that is not interactable makes its controls inert.
class OpacityGroup final : public Cloneable<OpacityGroup> {
  public:
    [[nodiscard]] float alpha() const { return alpha_; }
    void setAlpha(float a);
    [[nodiscard]] bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    [[nodiscard]] bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

  private:
    float alpha_ = 1.0F;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace th
