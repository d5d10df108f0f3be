// Authored objects loaded by name from the built-in resources (the toast's "Message" template).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/GameObject.h"

namespace th {

class Engine;

class ResourceLibrary {
  public:
    // The builder fills in a fresh template object (not in the scene) the first time it is loaded.
    using Builder = std::function<void(GameObject& root)>;

    explicit ResourceLibrary(Engine& engine) : engine_(engine) {}
    ~ResourceLibrary();
    ResourceLibrary(const ResourceLibrary&) = delete;
    ResourceLibrary& operator=(const ResourceLibrary&) = delete;

    void add(std::string name, Builder builder);
    // The same template each time; null (and a log line) for an unknown name. Copy it with
    // Engine::instantiate; changes to the template stay for later loads.
    [[nodiscard]] GameObject* load(std::string_view name);

  private:
    Engine& engine_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> loaded_;
};

}  // namespace th
