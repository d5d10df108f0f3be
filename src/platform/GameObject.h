// A scene object: name, tag, active flag, place in the tree, placement on the canvas, components.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Mat34.h"
#include "platform/Quaternion.h"
#include "platform/Rect.h"
#include "platform/Vec2.h"
#include "platform/Vec3.h"

namespace th {

class Component;
class Engine;

// Placement: the local position is in canvas units, x right, y up, measured from the parent's
// pivot (for a root object, from the canvas centre). An anchor, when set, moves that origin to a
// point of the parent's rectangle: (0, 0) its bottom-left corner, (1, 1) its top-right.
// The object's own rectangle is `size`, placed so that `pivot` ((0.5, 0.5) the middle) sits on
// the origin. Drawing goes parent first, then children in sibling order, later ones on top.
class GameObject {
  public:
    // Objects are made by the engine (Engine::createObject, Engine::instantiate).
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    [[nodiscard]] Engine& engine() const { return *engine_; }
    [[nodiscard]] std::uint64_t id() const { return id_; }

    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool compareTag(std::string_view tag) const { return tag_ == tag; }

    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Tree. keepWorldPlacement keeps the object where it is on screen; false keeps its local
    // placement under the new parent. A null parent makes it a root of its screen.
    [[nodiscard]] GameObject* parent() const { return parent_; }
    void setParent(GameObject* parent, bool keepWorldPlacement = true);
    [[nodiscard]] std::size_t childCount() const { return children_.size(); }
    [[nodiscard]] GameObject& child(std::size_t index) const { return *children_.at(index); }
    [[nodiscard]] std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void setAsLastSibling();
    [[nodiscard]] GameObject& root();
    [[nodiscard]] bool isDescendantOf(const GameObject& ancestor) const;
    // A direct child by name, or a descendant by a path like "Panel/Button" (inactive included).
    [[nodiscard]] GameObject* findChild(std::string_view nameOrPath) const;
    // Names from the root down, joined with '/'.
    [[nodiscard]] std::string path() const;

    // Local placement.
    [[nodiscard]] Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    [[nodiscard]] Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q);
    // The turn about the screen axis in degrees, and turning about it.
    [[nodiscard]] float rotationZ() const { return localRotation_.screenAngleDegrees(); }
    void setRotationZ(float degrees);
    void rotate(Vec3 eulerDegrees);  // about the object's own axes
    [[nodiscard]] Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    [[nodiscard]] Vec2 size() const;
    void setSize(Vec2 s);
    // The object's size follows the engine's view (the whole window in canvas units) instead.
    [[nodiscard]] bool fillsView() const { return fillsView_; }
    void setFillsView(bool on);
    [[nodiscard]] Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p);
    [[nodiscard]] std::optional<Vec2> anchor() const { return anchor_; }
    void setAnchor(std::optional<Vec2> a);
    // Sorting among root objects: higher draws later (on top). Ignored below the root.
    [[nodiscard]] int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order);

    // World placement (canvas units, origin at the canvas centre).
    [[nodiscard]] Mat34 localMatrix() const;  // to the parent's space
    [[nodiscard]] Mat34 worldMatrix() const;
    [[nodiscard]] Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    [[nodiscard]] Quaternion worldRotation() const;
    // The object's rectangle in its own space (size around the pivot).
    [[nodiscard]] Rect localRect() const;
    // Bounds of the rectangle's four corners on the canvas.
    [[nodiscard]] Rect worldBounds() const;

    // Components. Adding to a live object wakes the component at once (see Component.h).
    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T>
    [[nodiscard]] T* getComponent() const;
    template <class T>
    [[nodiscard]] T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const {
        return components_;
    }

    // Pending destruction (it goes at the end of the frame).
    [[nodiscard]] bool isDestroyed() const { return destroyed_; }
    // In the running scene (false for templates kept in the resource library).
    [[nodiscard]] bool isLive() const { return live_; }
    // A root that is kept when another screen loads.
    [[nodiscard]] bool survivesLoad() const { return survivesLoad_; }

  private:
    friend class Scene;
    friend class ComponentRegistry;
    friend class Engine;
    friend class TemplateCopy;

    Component& attach(std::unique_ptr<Component> component);
    [[nodiscard]] static bool isGone(const Component& c);
    template <class T>
    [[nodiscard]] T* findComponent() const;
    // The components list changed, or one of them went: the remembered lookups are stale.
    void forgetLookups() const { lookupCount_ = 0; }
    void refreshActiveInHierarchy(bool parentActive);
    void markVisualChange() const;
    [[nodiscard]] Vec3 originOffset() const;
    [[nodiscard]] std::unique_ptr<GameObject> detachChild(GameObject& child);
    void adoptChild(std::unique_ptr<GameObject> child, std::size_t index);

    Engine* engine_;
    std::uint64_t id_;
    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool destroyTimed_ = false;
    bool live_ = false;
    bool survivesLoad_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{};
    Quaternion localRotation_{};
    Vec3 localScale_{1.0F, 1.0F, 1.0F};
    Vec2 size_{};
    Vec2 pivot_{0.5F, 0.5F};
    std::optional<Vec2> anchor_;
    bool fillsView_ = false;
    int sortingOrder_ = 0;
    // Remembered getComponent answers (none found too), by type: frame loops ask the same
    // objects for the same components every frame, and a type test costs name comparisons.
    // Held in place, so an object costs no allocation for them; types asked for beyond the
    // first few are looked up every time.
    struct Lookup {
        const void* type = nullptr;
        void* found = nullptr;
    };
    static constexpr std::size_t kRememberedLookups = 8;
    mutable std::array<Lookup, kRememberedLookups> lookups_{};
    mutable std::uint8_t lookupCount_ = 0;
};

namespace detail {
// One address per component type, to key the remembered lookups by.
template <class T>
inline constexpr char kLookupKey = 0;
}  // namespace detail

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from th::Component");
    return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::getComponent() const {
    const void* key = &detail::kLookupKey<std::remove_cv_t<T>>;
    for (std::size_t i = 0; i < lookupCount_; ++i) {
        if (lookups_[i].type == key) {
            return static_cast<T*>(lookups_[i].found);
        }
    }
    T* found = findComponent<T>();
    if (lookupCount_ < kRememberedLookups) {
        lookups_[lookupCount_++] = {key, const_cast<std::remove_cv_t<T>*>(found)};
    }
    return found;
}

template <class T>
T* GameObject::findComponent() const {
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !isGone(*c)) {
            return typed;
        }
    }
    return nullptr;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    if (T* own = getComponent<T>()) {
        return own;
    }
    for (const auto& child : children_) {
        if (T* found = child->getComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
void GameObject::getComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !isGone(*c)) {
            out.push_back(typed);
        }
    }
    for (const auto& child : children_) {
        child->getComponentsInChildren<T>(out, includeInactive);
    }
}

}  // namespace th

#include "platform/Component.h"
