// Where a finger works each control on screen. A fingertip is wider than a mouse's point: a
// touch that lands on no control but within reach of one works the nearest such control, so a
// small button on a phone takes a fingertip's width around it. Measured through the same hit
// test and the same reach the touches go through.
#pragma once

#include <optional>
#include <vector>

#include "platform/Rect.h"
#include "platform/Vec2.h"

namespace th {

class Control;
class GameObject;
class Scene;

struct TapTarget {
    const GameObject* object = nullptr;
    // Canvas units: the middle of the part a touch works, and its extent along the sides.
    Vec2 centre{};
    float width = 0.0F;
    float height = 0.0F;
};

class TapTargets {
  public:
    // `reach` is how far (canvas units) beside a control a touch still works it; `screen` is
    // the part of the canvas a finger can touch.
    TapTargets(const Scene& scene, float reach, Rect screen);

    // Where a touch at `point` works: the point itself when it lands on a control or nothing
    // is in reach, else the nearest point of the nearest control in reach.
    [[nodiscard]] Vec2 aim(Vec2 point) const;
    // Every active, interactable control a touch somewhere would work.
    [[nodiscard]] std::vector<TapTarget> onScreen() const;
    // The part of the screen where a touch works this object's control; nullopt when none.
    [[nodiscard]] std::optional<TapTarget> of(const GameObject& object,
                                              const Control& control) const;
    // The object's own control (not one above it), if it has an enabled one.
    [[nodiscard]] static const Control* controlOf(const GameObject& object);

  private:
    bool works(Vec2 point, const GameObject& object, const Control& control) const;

    const Scene& scene_;
    float reach_;
    Rect screen_;
};

}  // namespace th
