// Scene objects: the tree, the active flag and placement on the canvas.
#include "platform/GameObject.h"

#include <algorithm>
#include <atomic>

#include "platform/Engine.h"
#include "platform/LayoutCanvas.h"
#include "platform/Log.h"

namespace th {
namespace {
// Ids come from one process-wide counter that starts at 1. It is atomic, so objects made on
// different threads still get different ids.
std::uint64_t nextObjectId() {
    static std::atomic<std::uint64_t> counter{1};
    return counter++;
}

// Multiplies the local scales axis by axis up to the root and ignores rotation, so under a turned,
// unevenly scaled parent the result is only approximate.
Vec3 lossyScale(const GameObject& o) {
    Vec3 s = o.localScale();
    for (const GameObject* p = o.parent(); p != nullptr; p = p->parent()) {
        s = {s.x * p->localScale().x, s.y * p->localScale().y, s.z * p->localScale().z};
    }
    return s;
}

// A parent scaled to zero on an axis would otherwise turn the child's scale into infinity or NaN;
// the value is kept undivided instead.
float safeDivide(float a, float b) {
    return b == 0.0F ? a : a / b;
}
}  // namespace

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), id_(nextObjectId()), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    // The whole subtree's flags are settled before the registry is told. An object switched on
    // under an inactive parent still ends up inactive in the hierarchy.
    refreshActiveInHierarchy(parent_ == nullptr || parent_->activeInHierarchy_);
    if (live_ && !engine_->building_) {
        engine_->components().activeChanged(*this);
    }
    markVisualChange();
}

void GameObject::refreshActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& c : children_) {
        c->refreshActiveInHierarchy(activeInHierarchy_);
    }
}

bool GameObject::isDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p != nullptr; p = p->parent_) {
        if (p == &ancestor) {
            return true;
        }
    }
    return false;
}

GameObject& GameObject::root() {
    GameObject* r = this;
    while (r->parent_ != nullptr) {
        r = r->parent_;
    }
    return *r;
}

void GameObject::setParent(GameObject* parent, bool keepWorldPlacement) {
    if (parent == parent_) {
        return;
    }
    // The tree owns its nodes from the top down, so hanging an object below itself would cut a
    // loop off from its root and make the upward walks endless.
    if (parent == this || (parent != nullptr && parent->isDescendantOf(*this))) {
        Log::line("Cannot put \"" + name_ + "\" under its own descendant");
        return;
    }
    if ((parent != nullptr && parent->live_ != live_) || (!live_ && parent_ == nullptr)) {
        Log::line("Cannot move \"" + name_ + "\" between the scene and a template");
        return;
    }
    // World placement and the root's survival flag are read before detaching, because all of them
    // are found through the old parent_ chain.
    const Vec3 worldPos = worldPosition();
    const Quaternion worldRot = worldRotation();
    const Vec3 worldScale = lossyScale(*this);
    const bool survives = root().survivesLoad_;

    // While between parents, the object is owned only by this local pointer.
    std::unique_ptr<GameObject> self =
        parent_ != nullptr ? parent_->detachChild(*this) : engine_->scene_.takeRoot(*this);
    if (parent != nullptr) {
        parent->adoptChild(std::move(self), parent->children_.size());
    } else {
        // A child pulled out of a surviving tree becomes a root itself, so it takes over the old
        // root's flag.
        self->survivesLoad_ = survives;
        engine_->scene_.addRoot(std::move(self));
    }
    // Solves world = parent * local for the new parent: a world scale of 2 under a parent scale of
    // 4 gives a local scale of 0.5. Position goes through setWorldPosition, which also allows for
    // the anchor's offset under the new parent.
    if (keepWorldPlacement) {
        const Quaternion parentRot =
            parent_ != nullptr ? parent_->worldRotation() : Quaternion::identity();
        localRotation_ = parentRot.inverse() * worldRot;
        const Vec3 ps = parent_ != nullptr ? lossyScale(*parent_) : Vec3{1, 1, 1};
        localScale_ = {safeDivide(worldScale.x, ps.x), safeDivide(worldScale.y, ps.y),
                       safeDivide(worldScale.z, ps.z)};
        setWorldPosition(worldPos);
    }
    // The old flag is kept for comparison, so a move between two active parents sends no
    // activeChanged.
    const bool wasActive = activeInHierarchy_;
    refreshActiveInHierarchy(parent_ == nullptr || parent_->activeInHierarchy_);
    if (live_ && wasActive != activeInHierarchy_ && !engine_->building_) {
        engine_->components().activeChanged(*this);
    }
    markVisualChange();
}

// Hands ownership to the caller. The argument must be a direct child, since the search result is
// used without a test.
std::unique_ptr<GameObject> GameObject::detachChild(GameObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&child](const auto& c) { return c.get() == &child; });
    // The pointer is moved out before the erase, which would otherwise delete the child.
    std::unique_ptr<GameObject> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

void GameObject::adoptChild(std::unique_ptr<GameObject> child, std::size_t index) {
    child->parent_ = this;
    // Clamping lets any too-large index mean "last".
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

std::size_t GameObject::siblingIndex() const {
    if (parent_ == nullptr) {
        return live_ ? engine_->scene_.rootIndex(*this) : 0;
    }
    for (std::size_t i = 0; i < parent_->children_.size(); ++i) {
        if (parent_->children_[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void GameObject::setSiblingIndex(std::size_t index) {
    if (parent_ == nullptr) {
        if (live_) {
            engine_->scene_.setRootIndex(*this, index);
        }
    } else {
        // The parent is saved first because detachChild clears parent_. The index counts positions
        // after removal: moving A to 2 in A, B, C gives B, C, A.
        GameObject* p = parent_;
        p->adoptChild(p->detachChild(*this), index);
    }
    markVisualChange();
}

void GameObject::setAsLastSibling() {
    setSiblingIndex(static_cast<std::size_t>(-1));
}

// Goes down one path part per round, taking the first sibling whose name matches and never
// backtracking: if two children are called "Panel" and only the second holds "Button",
// "Panel/Button" gives null. An empty path also gives null, not this object.
GameObject* GameObject::findChild(std::string_view nameOrPath) const {
    const GameObject* at = this;
    while (!nameOrPath.empty() && at != nullptr) {
        const auto slash = nameOrPath.find('/');
        const std::string_view part = nameOrPath.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : at->children_) {
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        }
        at = next;
        nameOrPath =
            slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

std::string GameObject::path() const {
    std::string out = name_;
    for (const GameObject* p = parent_; p != nullptr; p = p->parent_) {
        out = p->name_ + "/" + out;
    }
    return out;
}

void GameObject::setLocalPosition(Vec3 p) {
    if (!(p == localPosition_)) {
        localPosition_ = p;
        markVisualChange();
    }
}

void GameObject::setLocalRotation(Quaternion q) {
    // Normalizing here keeps rounding errors from building up when rotate() multiplies turn upon
    // turn.
    localRotation_ = q.normalized();
    markVisualChange();
}

void GameObject::setRotationZ(float degrees) {
    setLocalRotation(Quaternion::fromAxisAngle({0, 0, 1}, degrees));
}

void GameObject::rotate(Vec3 eulerDegrees) {
    setLocalRotation(localRotation_ * Quaternion::fromEulerDegrees(eulerDegrees));
}

void GameObject::setLocalScale(Vec3 s) {
    localScale_ = s;
    markVisualChange();
}

void GameObject::setSize(Vec2 s) {
    size_ = s;
    markVisualChange();
}

// size_ is left untouched while the view is followed, so it applies again once fillsView is
// switched off.
Vec2 GameObject::size() const {
    return fillsView_ ? engine_->viewSize() : size_;
}

void GameObject::setFillsView(bool on) {
    fillsView_ = on;
    markVisualChange();
}

void GameObject::setPivot(Vec2 p) {
    pivot_ = p;
    markVisualChange();
}

void GameObject::setAnchor(std::optional<Vec2> a) {
    anchor_ = a;
    markVisualChange();
}

void GameObject::setSortingOrder(int order) {
    sortingOrder_ = order;
    if (live_) {
        engine_->scene_.markOrderChanged();
    }
    markVisualChange();
}

// Distance from the parent's pivot to the anchor point. With a 200 by 100 parent, a centred pivot
// and anchor (1, 1), it is (100, 50). A root measures against the fixed layout canvas, not the
// view size.
Vec3 GameObject::originOffset() const {
    if (!anchor_) {
        return {};
    }
    const Vec2 parentSize =
        parent_ != nullptr ? parent_->size() : Vec2{LayoutCanvas::kWidth, LayoutCanvas::kHeight};
    const Vec2 parentPivot = parent_ != nullptr ? parent_->pivot_ : Vec2{0.5F, 0.5F};
    return {(anchor_->x - parentPivot.x) * parentSize.x,
            (anchor_->y - parentPivot.y) * parentSize.y, 0.0F};
}

Mat34 GameObject::localMatrix() const {
    return Mat34::compose(originOffset() + localPosition_, localRotation_, localScale_);
}

// Nothing is cached: each call multiplies the matrices all the way up to the root, so its cost
// grows with depth.
Mat34 GameObject::worldMatrix() const {
    return parent_ != nullptr ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

Vec3 GameObject::worldPosition() const {
    // The object's own rotation and scale are left out because they turn and stretch about this
    // very point.
    const Vec3 origin = originOffset() + localPosition_;
    return parent_ != nullptr ? parent_->worldMatrix().apply(origin) : origin;
}

void GameObject::setWorldPosition(Vec3 p) {
    Vec3 inParent = p;
    if (parent_ != nullptr) {
        const auto inv = parent_->worldMatrix().inverse();
        // A parent flattened by a zero scale has no inverse, so no local position can be worked
        // out and the old one stays.
        if (!inv) {
            return;
        }
        inParent = inv->apply(p);
    }
    setLocalPosition(inParent - originOffset());
}

Quaternion GameObject::worldRotation() const {
    return parent_ != nullptr ? parent_->worldRotation() * localRotation_ : localRotation_;
}

// For size 100 by 40 and pivot (0.5, 0), the rectangle runs from -50 to 50 across and from 0 to 40
// upwards.
Rect GameObject::localRect() const {
    const Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, (1.0F - pivot_.x) * s.x, (1.0F - pivot_.y) * s.y};
}

Rect GameObject::worldBounds() const {
    const Mat34 w = worldMatrix();
    const Rect r = localRect();
    const Vec3 corners[4] = {w.apply({r.left, r.bottom, 0}), w.apply({r.right, r.bottom, 0}),
                             w.apply({r.left, r.top, 0}), w.apply({r.right, r.top, 0})};
    // Starts from a real corner, as starting from zeros would always pull the canvas centre into
    // the bounds. All four corners are needed because, once rotated, any of them can be the
    // outermost.
    Rect out{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vec3& c : corners) {
        out.left = std::min(out.left, c.x);
        out.right = std::max(out.right, c.x);
        out.bottom = std::min(out.bottom, c.y);
        out.top = std::max(out.top, c.y);
    }
    return out;
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component& c = *component;
    components_.push_back(std::move(component));
    // Dropped before the registry hears of the component, so a remembered "none found" cannot hide
    // it from code that runs during add().
    forgetLookups();
    if (live_) {
        engine_->components().add(c, !engine_->building_);
    }
    return c;
}

// A component marked destroyed can still sit in components_; the header's lookups use this test to
// pass over it.
bool GameObject::isGone(const Component& c) {
    return c.destroyed_;
}

// Objects that are not live, such as templates, can be edited through the same setters without
// notifying the engine.
void GameObject::markVisualChange() const {
    if (live_) {
        engine_->markVisualChange();
    }
}

}  // namespace th
