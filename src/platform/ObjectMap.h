// Old-to-new pairs made while copying a template, so copies point into their own subtree.
#pragma once

#include <unordered_map>

namespace th {

class Component;
class GameObject;

class ObjectMap {
  public:
    void add(const GameObject* from, GameObject* to) { objects_[from] = to; }
    void add(const Component* from, Component* to) { components_[from] = to; }

    // A reference into the copied subtree becomes the matching copy; any other stays as it is.
    [[nodiscard]] GameObject* remap(GameObject* ref) const {
        auto it = objects_.find(ref);
        return it == objects_.end() ? ref : it->second;
    }
    template <class T>
    [[nodiscard]] T* remap(T* ref) const {
        auto it = components_.find(ref);
        return it == components_.end() ? ref : static_cast<T*>(it->second);
    }
    template <class T>
    void remapInPlace(T*& ref) const {
        ref = remap(ref);
    }

  private:
    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace th
