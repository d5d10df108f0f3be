// Every live component, and the lifecycle calls the frame loop makes on them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace th {

class Component;
class GameObject;

class Engine;

class ComponentRegistry {
  public:
    explicit ComponentRegistry(Engine& engine) : engine_(engine) {}

    // A component joins when its object is live; it is woken and enabled if the object is
    // active. `wake` is false while a screen is being built; wakeTree does it afterwards.
    void add(Component& c, bool wake);
    void wakeTree(GameObject& root);
    // The object's active-in-hierarchy flag changed: enable or disable its subtree's components.
    void activeChanged(GameObject& root);
    void enabledChanged(Component& c);
    // Destroy calls for a subtree about to be deleted.
    void destroyTree(GameObject& root);
    void destroyComponent(Component& c);

    void startPending();
    void update();
    void fixedUpdate();

    [[nodiscard]] std::size_t count() const { return live_.size() - holes_; }
    [[nodiscard]] bool anyStartPending() const { return startPending_; }
    [[nodiscard]] bool anyWantsEveryFrame() const { return everyFrame_ > 0; }
    void wantsEveryFrameChanged(Component& c);
    void compact();

  private:
    void wake(Component& c);
    void enable(Component& c);
    void disable(Component& c);
    void remove(Component& c);

    Engine& engine_;
    std::vector<Component*> live_;
    // Beside each live component: kPlainUpdate and kPlainFixedUpdate once it showed it has
    // no such call of its own, so the frame loops pass it without touching it.
    std::vector<std::uint8_t> plain_;
    int everyFrame_ = 0;
    std::size_t holes_ = 0;
    bool startPending_ = false;
};

}  // namespace th
