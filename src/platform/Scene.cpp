// Root objects of the running scene, their draw order, and finding objects in them.
#include "platform/Scene.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace th {
namespace {
// Owns the root objects in scene order and derives a second, draw-sorted list from them on demand.
// Whatever changes the roots sets a dirty flag, and the next request for the draw order rebuilds
// the list. Searches and visits go through the roots in scene order and depth first below each
// one. When inactive objects are left out, an inactive object ends the descent, so its whole
// subtree is skipped.
void walk(GameObject& o, const std::function<void(GameObject&)>& visit, bool includeInactive) {
    if (!includeInactive && !o.activeInHierarchy()) {
        return;
    }
    visit(o);
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        walk(o.child(i), visit, includeInactive);
    }
}

// Tests the object before its children, so a parent wins over a descendant of the same name and an
// earlier sibling's subtree wins over a later sibling.
GameObject* findByName(GameObject& o, std::string_view name, bool includeInactive) {
    if (!includeInactive && !o.activeInHierarchy()) {
        return nullptr;
    }
    if (o.name() == name) {
        return &o;
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        if (GameObject* f = findByName(o.child(i), name, includeInactive)) {
            return f;
        }
    }
    return nullptr;
}

GameObject* findByTag(GameObject& o, std::string_view tag) {
    if (!o.activeInHierarchy()) {
        return nullptr;
    }
    if (o.compareTag(tag)) {
        return &o;
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        if (GameObject* f = findByTag(o.child(i), tag)) {
            return f;
        }
    }
    return nullptr;
}
}  // namespace

Scene::~Scene() = default;

void Scene::addRoot(std::unique_ptr<GameObject> object) {
    object->parent_ = nullptr;
    roots_.push_back(std::move(object));
    orderDirty_ = true;
}

// Ownership passes to the caller; null means the object is not a root here, and then nothing
// changes.
std::unique_ptr<GameObject> Scene::takeRoot(GameObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [&object](const auto& r) { return r.get() == &object; });
    if (it == roots_.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> out = std::move(*it);
    roots_.erase(it);
    orderDirty_ = true;
    return out;
}

// The returned list is a cache of borrowed pointers, refilled in place by the first call after a
// change. A changed sorting order shows up only once markOrderChanged has been called.
const std::vector<GameObject*>& Scene::rootsInDrawOrder() const {
    if (orderDirty_) {
        drawOrder_.clear();
        for (const auto& r : roots_) {
            drawOrder_.push_back(r.get());
        }
        // Insertion sort: stable, few roots, and no scratch buffer.
        for (std::size_t i = 1; i < drawOrder_.size(); ++i) {
            GameObject* x = drawOrder_[i];
            std::size_t j = i;
            // The strict comparison keeps equal orders as they were added: A, B, C with orders 1,
            // 0, 0 become B, C, A.
            while (j > 0 && drawOrder_[j - 1]->sortingOrder() > x->sortingOrder()) {
                drawOrder_[j] = drawOrder_[j - 1];
                --j;
            }
            drawOrder_[j] = x;
        }
        orderDirty_ = false;
    }
    return drawOrder_;
}

std::vector<GameObject*> Scene::rootsInSceneOrder() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) {
        out.push_back(r.get());
    }
    return out;
}

// The flag sits on the root, so keeping one child keeps its whole tree.
void Scene::keepAcrossLoads(GameObject& object) {
    object.root().survivesLoad_ = true;
}

// Splits the roots by their survival flag, both halves keeping their relative order. The caller
// owns the returned objects, which are no longer in the scene.
std::vector<std::unique_ptr<GameObject>> Scene::takeScreenRoots() {
    std::vector<std::unique_ptr<GameObject>> out;
    std::vector<std::unique_ptr<GameObject>> kept;
    for (auto& r : roots_) {
        (r->survivesLoad_ ? kept : out).push_back(std::move(r));
    }
    roots_ = std::move(kept);
    orderDirty_ = true;
    return out;
}

void Scene::setRootIndex(GameObject& root, std::size_t index) {
    std::unique_ptr<GameObject> r = takeRoot(root);
    if (!r) {
        return;
    }
    // The index counts positions after the removal: moving A to 2 in A, B, C leaves B, C and gives
    // B, C, A. Larger indices also mean last.
    index = std::min(index, roots_.size());
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(r));
    orderDirty_ = true;
}

// Gives 0 for an object that is not a root, the same as for the first root.
std::size_t Scene::rootIndex(const GameObject& root) const {
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        if (roots_[i].get() == &root) {
            return i;
        }
    }
    return 0;
}

void Scene::forEach(const std::function<void(GameObject&)>& visit, bool includeInactive) const {
    // Indexing with a fresh size check keeps the loop valid if the visitor adds a root, which is
    // then visited too.
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        walk(*roots_[i], visit, includeInactive);
    }
}

GameObject* Scene::find(std::string_view nameOrPath, bool includeInactive) const {
    if (!nameOrPath.empty() && nameOrPath.front() == '/') {
        nameOrPath.remove_prefix(1);
    }
    const auto slash = nameOrPath.find('/');
    for (const auto& r : roots_) {
        GameObject* found = nullptr;
        if (slash == std::string_view::npos) {
            found = findByName(*r, nameOrPath, includeInactive);
        } else if (r->name() == nameOrPath.substr(0, slash)) {
            // For "a/b/c" the root must be named "a" and looks up "b/c" itself. If that fails, the
            // search goes on, since a later root may have the same name.
            found = r->findChild(nameOrPath.substr(slash + 1));
            if (found != nullptr && !includeInactive && !found->activeInHierarchy()) {
                found = nullptr;
            }
        }
        if (found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    for (const auto& r : roots_) {
        if (GameObject* f = findByTag(*r, tag)) {
            return f;
        }
    }
    return nullptr;
}

void Scene::findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    forEach(
        [&out, tag](GameObject& o) {
            if (o.compareTag(tag)) {
                out.push_back(&o);
            }
        },
        false);
}

}  // namespace th
