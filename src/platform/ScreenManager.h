// Screens by name: their builders, the pending load and the screen-loaded notification.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Event.h"

namespace th {

class Engine;

class ScreenManager {
  public:
    using Builder = std::function<void(Engine&)>;

    void registerScreen(std::string name, Builder builder);
    [[nodiscard]] bool hasScreen(std::string_view name) const;

    // Replaces the current screen after the current frame. An unknown name logs a line and
    // keeps the current screen. A second request in the same frame wins over the first.
    void loadScreen(std::string_view name);
    [[nodiscard]] bool loadPending() const { return pending_.has_value(); }
    [[nodiscard]] const std::string& currentName() const { return current_; }

    // A screen change a component asks for: through the loader that stands in while it lives
    // (one that shows a loading panel meanwhile), else straight as loadScreen.
    void navigate(const std::string& name);
    using Loader = std::function<void(const std::string&)>;
    // A later loader replaces an earlier one; only the owner that put it in place removes it.
    void setLoader(const void* owner, Loader load);
    void clearLoader(const void* owner);

    // Fires once per load, after the new screen's objects are awake and enabled, before they
    // start; listeners get the screen's name.
    Event<const std::string&> onScreenLoaded;

    // Frame loop use.
    [[nodiscard]] std::optional<std::string> takePending();
    [[nodiscard]] const Builder* builder(std::string_view name) const;
    void setCurrent(std::string name) { current_ = std::move(name); }

  private:
    std::map<std::string, Builder, std::less<>> builders_;
    std::optional<std::string> pending_;
    std::string current_;
    const void* loaderOwner_ = nullptr;
    Loader loader_;
};

}  // namespace th
