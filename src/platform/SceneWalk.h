// The scene in draw order with what each back end needs per object; drawing and hit tests share it.
#pragma once

#include <functional>
#include <optional>

#include "platform/Mat34.h"
#include "platform/Rect.h"

namespace th {

class GameObject;
class Scene;

struct DrawState {
    // Object space to canvas units (origin at the canvas centre, y up).
    Mat34 world{};
    // Product of the alphas of the opacity groups on the way down.
    float alpha = 1.0F;
    // Scroll views on the way down clip to this (canvas units); empty optional: no clipping.
    std::optional<Rect> clip;
    // Opacity groups on the way down let controls work / let the pointer through.
    bool interactable = true;
    bool receivesPointer = true;
};

class SceneWalk {
  public:
    // Visits every active object, parents before children, later siblings after earlier ones,
    // roots by sorting order. Returning false from the visitor skips that object's children.
    using Visitor = std::function<bool(GameObject&, const DrawState&)>;
    static void visit(const Scene& scene, const Visitor& visitor);
    static void visit(GameObject& root, const DrawState& parentState, const Visitor& visitor);

    // The state of one object as the walk would give it.
    [[nodiscard]] static DrawState stateOf(const GameObject& object);
};

}  // namespace th
