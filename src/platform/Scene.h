// The running scene's root objects: those of the current screen and those that survive loads.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace th {

class GameObject;

class Scene {
  public:
    Scene() = default;
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    void addRoot(std::unique_ptr<GameObject> object);
    [[nodiscard]] std::unique_ptr<GameObject> takeRoot(GameObject& object);
    // Roots in draw order: by sorting order, then in the order they were added.
    [[nodiscard]] const std::vector<GameObject*>& rootsInDrawOrder() const;
    void markOrderChanged() { orderDirty_ = true; }
    // Roots in the order they were made (or placed with setRootIndex), whatever they draw over.
    [[nodiscard]] std::vector<GameObject*> rootsInSceneOrder() const;

    // Moves the object's root to the survivors.
    void keepAcrossLoads(GameObject& object);
    // Takes out every root of the current screen (the survivors stay), for destruction.
    [[nodiscard]] std::vector<std::unique_ptr<GameObject>> takeScreenRoots();
    void setRootIndex(GameObject& root, std::size_t index);
    [[nodiscard]] std::size_t rootIndex(const GameObject& root) const;

    // Depth-first over every root and descendant, parents before children.
    void forEach(const std::function<void(GameObject&)>& visit, bool includeInactive) const;

    // Finds among active objects. A name with '/' is a path from a root.
    [[nodiscard]] GameObject* find(std::string_view nameOrPath, bool includeInactive) const;
    [[nodiscard]] GameObject* findWithTag(std::string_view tag) const;
    void findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;

  private:
    std::vector<std::unique_ptr<GameObject>> roots_;
    mutable std::vector<GameObject*> drawOrder_;
    mutable bool orderDirty_ = true;
};

}  // namespace th
