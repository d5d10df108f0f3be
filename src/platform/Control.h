// The base of everything a pointer can work: buttons, toggles, sliders, text inputs.
#pragma once

#include "platform/Component.h"
#include "platform/Vec2.h"

namespace th {

class Control : public Component {
  public:
    [[nodiscard]] bool interactable() const { return interactable_; }
    void setInteractable(bool on);

    // Called by the engine's pointer routing. A press is a pointer that went down and came up
    // on this control; positions are in canvas units.
    virtual void pointerDown(Vec2 /*position*/) {}
    virtual void drag(Vec2 /*position*/) {}
    virtual void press() {}
    // Mouse wheel notches over the control; true when it used them.
    virtual bool wheel(float /*notches*/) { return false; }

  protected:
    Control() = default;
    Control(const Control&) = default;

  private:
    bool interactable_ = true;
};

}  // namespace th
