// The run-long scene controller with its loading screen; any screen may carry one.
#pragma once

namespace th {

class Engine;
class SceneController;
struct ShellContext;

class ControllerLayout {
  public:
    static constexpr int kSortingOrder = 900;

    // Every background the shop offers, by id, and a loading screen over everything.
    static SceneController& build(Engine& engine, ShellContext& shell);
};

}  // namespace th
