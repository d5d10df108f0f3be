// Deep copies of scene objects and templates, with references remapped into the copy.
#pragma once

#include <memory>

namespace th {

class Engine;
class GameObject;
class ObjectMap;

class TemplateCopy {
  public:
    // The copy is not attached anywhere and has the original's `live` flag set to `live`.
    [[nodiscard]] static std::unique_ptr<GameObject> copy(const GameObject& original, bool live);

  private:
    static std::unique_ptr<GameObject> copyTree(const GameObject& original, bool live,
                                                ObjectMap& map);
};

}  // namespace th
