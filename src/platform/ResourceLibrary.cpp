// Built-in authored objects, made on first load and kept as templates.
#include "platform/ResourceLibrary.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace th {

// A builder waits under its name until the first load runs it on a detached object; later loads
// return that same object, which the library owns.
ResourceLibrary::~ResourceLibrary() = default;

void ResourceLibrary::add(std::string name, Builder builder) {
    // Erasing the built template makes the next load run the new builder, and ends pointers from
    // earlier loads.
    loaded_.erase(name);
    builders_[std::move(name)] = std::move(builder);
}

GameObject* ResourceLibrary::load(std::string_view name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) {
        return it->second.get();
    }
    auto b = builders_.find(name);
    if (b == builders_.end()) {
        Log::line("No resource named \"" + std::string(name) + "\"");
        return nullptr;
    }
    std::unique_ptr<GameObject> root = engine_.createDetached(std::string(name));
    b->second(*root);
    GameObject* out = root.get();
    loaded_.emplace(std::string(name), std::move(root));
    return out;
}

}  // namespace th
