// Walks the scene in draw order, carrying placement, opacity, clipping and input flags down.
#include "platform/SceneWalk.h"

#include "platform/GameObject.h"
#include "platform/OpacityGroup.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"

namespace th {
namespace {
DrawState childState(const GameObject& o, const DrawState& parent) {
    DrawState s = parent;
    // The parent's matrix stands on the left, so a point goes through the object's own placement
    // first and then its ancestors'.
    s.world = parent.world * o.localMatrix();
    // Most objects hold neither; their remembered lookups say so without a type test each.
    if (o.getComponent<OpacityGroup>() == nullptr && o.getComponent<ScrollView>() == nullptr) {
        return s;
    }
    for (const auto& c : o.components()) {
        // A disabled group or scroll view has no effect on the state.
        if (!c->enabled()) {
            continue;
        }
        if (const auto* g = dynamic_cast<const OpacityGroup*>(c.get())) {
            s.alpha *= g->alpha();
            // Opacities multiply (0.5 inside 0.5 gives 0.25), while the flags can only be turned
            // off: a child group cannot restore what an ancestor's refused.
            s.interactable = s.interactable && g->interactable();
            s.receivesPointer = s.receivesPointer && g->blocksRaycasts();
        } else if (dynamic_cast<const ScrollView*>(c.get()) != nullptr) {
            const Rect view = o.worldBounds();
            // Nested views narrow the clip. Views that do not overlap leave an empty rectangle,
            // which is still a clip, unlike an empty optional.
            s.clip = s.clip ? s.clip->intersect(view) : view;
        }
    }
    return s;
}
}  // namespace

void SceneWalk::visit(const Scene& scene, const Visitor& visitor) {
    const DrawState top{};
    for (GameObject* root : scene.rootsInDrawOrder()) {
        visit(*root, top, visitor);
    }
}

void SceneWalk::visit(GameObject& root, const DrawState& parentState, const Visitor& visitor) {
    // Returning here leaves out the whole subtree, whatever its children's own flags say.
    if (!root.activeSelf() || root.isDestroyed()) {
        return;
    }
    const DrawState state = childState(root, parentState);
    if (!visitor(root, state)) {
        return;
    }
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        visit(root.child(i), state, visitor);
    }
}

DrawState SceneWalk::stateOf(const GameObject& object) {
    if (object.parent() == nullptr) {
        return childState(object, DrawState{});
    }
    // Recurses up to the root, then applies childState on the way back down. Active flags are not
    // consulted, so a hidden object gets a state too.
    return childState(object, stateOf(*object.parent()));
}

}  // namespace th
