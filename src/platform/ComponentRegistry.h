// Every live component, and the lifecycle calls the frame loop makes on them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Component.h"

namespace th {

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
    void updatesResumed(Component& c) { join(updaters_, c); }
    // Closes the holes gone components left; after a frame only once they are a quarter of
    // the list, as the loops step over a hole as cheaply as over a plain component.
    void compact();
    void compactIfSparse();

  private:
    void wake(Component& c);
    void enable(Component& c);
    void disable(Component& c);
    void remove(Component& c);

    Engine& engine_;
    std::vector<Component*> live_;
    // Places in live_, in order, of the started and enabled components that may have an
    // update (a fixed update) of their own: the frame loops touch no others. A component that
    // showed it has none, or stopped, leaves as the loop passes it; one that starts or comes
    // back joins at its place, at once, so a pass calls whatever a walk over all would.
    struct RunList {
        std::vector<std::size_t> places;
        bool Component::*member;
        bool Component::*plain;
        bool Component::*paused;
        bool running = false;
        std::size_t at = 0;
    };
    RunList updaters_{
        {}, &Component::inUpdaters_, &Component::plainUpdate_, &Component::updatesPaused_};
    RunList fixedUpdaters_{{},
                           &Component::inFixedUpdaters_,
                           &Component::plainFixedUpdate_,
                           &Component::fixedUpdatesPaused_};

    void join(Component& c);
    static void join(RunList& list, Component& c);
    [[nodiscard]] static bool runs(const Component& c, const RunList& list);
    template <class Call>
    void runEach(RunList& list, const char* what, Call call);
    // Places of components enabled before their start, to be started at the next pass; and
    // the pass's own queue of them, lowest place first.
    std::vector<std::size_t> toStart_;
    std::vector<std::size_t> starting_;
    int everyFrame_ = 0;
    std::size_t holes_ = 0;
    bool startPending_ = false;
};

}  // namespace th
