// Finds the object and control a pointer at a canvas point reaches.
#include "platform/HitTest.h"

#include <cmath>

#include "platform/Control.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/LayoutCanvas.h"
#include "platform/OpacityGroup.h"
#include "platform/SceneWalk.h"

namespace th {
namespace {
// Finds what a pointer reaches by walking the scene in drawing order and keeping the last object
// that holds the point and has an active component stopping it. From that object the search climbs
// the tree to the nearest active control, which may still turn out inert. Both the walk and
// contains() test a point by carrying it back into the object's own plane. Nothing is kept between
// calls.
bool catchesPointer(const GameObject& o) {
    for (const auto& c : o.components()) {
        if (!c->isActiveAndEnabled()) {
            continue;
        }
        const Component* p = c.get();
        if (dynamic_cast<const Control*>(p) != nullptr) {
            return true;
        }
        if (const auto* i = dynamic_cast<const Image*>(p); i != nullptr && i->raycastTarget()) {
            return true;
        }
        if (const auto* l = dynamic_cast<const Label*>(p); l != nullptr && l->raycastTarget()) {
            return true;
        }
        if (const auto* g = dynamic_cast<const OpacityGroup*>(p);
            g != nullptr && g->blocksRaycasts()) {
            return true;
        }
    }
    return false;
}

// The object itself is tried before its parents. Whether the control is interactable is not asked
// here, so a greyed-out one ends the climb instead of passing the press to a control further up.
Control* nearestControl(GameObject& from) {
    for (GameObject* o = &from; o != nullptr; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (auto* control = dynamic_cast<Control*>(c.get());
                control && c->isActiveAndEnabled()) {
                return control;
            }
        }
    }
    return nullptr;
}

// Inverts the object's 2D axes by Cramer's rule. With axes (2,0) and (0,2) and origin (10,0), the
// point (14,2) gives d = (4,2), det = 4 and the local point (2,1).
bool containsLocal(const Mat34& world, const Rect& local, Vec2 p) {
    const Vec2 ax = world.xAxis2D();
    const Vec2 ay = world.yAxis2D();
    const float det = ax.x * ay.y - ay.x * ax.y;
    // Axes that are parallel or shrunk to nothing leave no area to hit, and dividing by such a det
    // would be meaningless.
    if (std::abs(det) < 1e-6F) {
        return false;
    }
    const Vec2 d = p - world.origin2D();
    const Vec2 q{(d.x * ay.y - ay.x * d.y) / det, (ax.x * d.y - d.x * ax.y) / det};
    return local.contains(q);
}
}  // namespace

bool HitTest::reachesPastCanvas(const GameObject& object) {
    if (object.fillsView()) {
        return true;
    }
    // The object's ancestors count too, so a button inside a panel pinned to the view is reached
    // along with the panel.
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (o->anchor() && o->parent() != nullptr && o->parent()->fillsView()) {
            return true;
        }
    }
    return false;
}

Hit HitTest::at(const Scene& scene, Vec2 canvasPoint) {
    return beneath(scene, canvasPoint, nullptr);
}

Hit HitTest::beneath(const Scene& scene, Vec2 canvasPoint, const GameObject* cover) {
    Hit hit;
    const bool pastCanvas = std::abs(canvasPoint.x) > LayoutCanvas::kWidth / 2.0F ||
                            std::abs(canvasPoint.y) > LayoutCanvas::kHeight / 2.0F;
    bool hitInteractable = true;
    bool reachedCover = false;
    SceneWalk::visit(scene, [&](GameObject& o, const DrawState& s) {
        // The flag stays set once the cover is met, so whatever is visited later is refused too; a
        // null cover never matches.
        reachedCover = reachedCover || &o == cover;
        if (reachedCover || !s.receivesPointer) {
            return false;
        }
        // The geometry first: it is cheap, and most objects lie elsewhere.
        if ((!s.clip || s.clip->contains(canvasPoint)) && !o.localRect().empty() &&
            containsLocal(s.world, o.localRect(), canvasPoint) && catchesPointer(o) &&
            (!pastCanvas || reachesPastCanvas(o))) {
            // A later match replaces an earlier one, and its interactable state must be taken in
            // the same visit.
            hit.object = &o;
            hitInteractable = s.interactable;
        }
        return true;
    });
    if (hit.object != nullptr) {
        Control* c = nearestControl(*hit.object);
        // An inert hit keeps its object but gets no control, so it still shields what lies below.
        if (c != nullptr && c->interactable() && hitInteractable) {
            hit.control = c;
        }
    }
    return hit;
}

bool HitTest::contains(const GameObject& object, Vec2 canvasPoint) {
    return containsLocal(object.worldMatrix(), object.localRect(), canvasPoint);
}

Vec2 HitTest::centreOf(const GameObject& object) {
    const Rect r = object.localRect();
    const Vec3 c = object.worldMatrix().apply({(r.left + r.right) / 2, (r.bottom + r.top) / 2, 0});
    return {c.x, c.y};
}

}  // namespace th
