// The screen registry and the load that waits for the end of the frame.
#include "platform/ScreenManager.h"

#include "platform/Log.h"

namespace th {

void ScreenManager::registerScreen(std::string name, Builder builder) {
    // Registering a name again replaces its builder.
    builders_[std::move(name)] = std::move(builder);
}

bool ScreenManager::hasScreen(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

void ScreenManager::loadScreen(std::string_view name) {
    // A refused request also leaves an earlier pending one in place.
    if (!hasScreen(name)) {
        Log::line("No screen named \"" + std::string(name) + "\"; staying on \"" + current_ + "\"");
        return;
    }
    pending_ = std::string(name);
}

void ScreenManager::navigate(const std::string& name) {
    if (loader_) {
        // A copy: the loader may replace itself while it runs.
        const Loader load = loader_;
        load(name);
    } else {
        loadScreen(name);
    }
}

void ScreenManager::setLoader(const void* owner, Loader load) {
    loaderOwner_ = owner;
    loader_ = std::move(load);
}

void ScreenManager::clearLoader(const void* owner) {
    // An owner already replaced changes nothing here: if A sets a loader, then B does, A's clear
    // leaves B's working.
    if (loaderOwner_ == owner) {
        loaderOwner_ = nullptr;
        loader_ = nullptr;
    }
}

std::optional<std::string> ScreenManager::takePending() {
    std::optional<std::string> out = std::move(pending_);
    // A moved-from optional still holds a value, so without the reset loadPending() would stay
    // true and the load would be taken again.
    pending_.reset();
    return out;
}

const ScreenManager::Builder* ScreenManager::builder(std::string_view name) const {
    auto it = builders_.find(name);
    // Points into the map, so registering the same name again changes the builder behind it.
    return it == builders_.end() ? nullptr : &it->second;
}

}  // namespace th
