// Which object a pointer at a canvas point works: the same answer for every back end.
#pragma once

#include "platform/Vec2.h"

namespace th {

class Control;
class GameObject;
class Scene;

struct Hit {
    // The topmost object under the point that stops the pointer (a control, a picture or label
    // that catches it, or a blocking opacity group); null when nothing is there.
    GameObject* object = nullptr;
    // The control that receives the pointer: on that object or the nearest one above it in the
    // tree, enabled and interactable (groups included); null when the hit is inert.
    Control* control = nullptr;
};

class HitTest {
  public:
    [[nodiscard]] static Hit at(const Scene& scene, Vec2 canvasPoint);
    // The same among what is drawn before `cover` (and not in it): what lies under it there.
    [[nodiscard]] static Hit beneath(const Scene& scene, Vec2 canvasPoint, const GameObject* cover);
    // Whether the point lies in the object's rectangle as drawn (false for an edge-on card).
    [[nodiscard]] static bool contains(const GameObject& object, Vec2 canvasPoint);
    // Whether the object is drawn, and so caught, past the canvas in a window of another shape:
    // one that fills the view, and whatever is pinned to the view's edges. The rest keeps to the
    // canvas, so a panel parked beside it stays out of sight and out of reach.
    [[nodiscard]] static bool reachesPastCanvas(const GameObject& object);
    // The centre of an object's rectangle on the canvas, where a scripted tap lands.
    [[nodiscard]] static Vec2 centreOf(const GameObject& object);
};

}  // namespace th
