// A list of callbacks (button presses, toggle changes, screen loads) that outlives none of them.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ObjectMap.h"

namespace th {

class Component;

// A listener bound to a component is skipped once that component is gone, and a copied
// template's listeners follow the copy of their component.
template <class... Args>
class Event {
  public:
    // A free callback; it must not capture anything that dies before the event.
    void add(std::function<void(Args...)> call) {
        listeners_.push_back(
            {nullptr, {}, [c = std::move(call)](Component*, Args... a) { c(a...); }});
    }

    // A method of a component: `button.onPress.add(this, &Menu::play)`.
    template <class T>
    void add(T* target, void (T::*method)(Args...)) {
        listeners_.push_back({target, lifeOf(target), [method](Component* c, Args... a) {
                                  (static_cast<T*>(c)->*method)(a...);
                              }});
    }

    // A lambda given the (possibly remapped) component: `add(this, [](Menu& m) { ... })`.
    template <class T, class F>
    void addFor(T* target, F call) {
        listeners_.push_back({target, lifeOf(target), [call](Component* c, Args... a) {
                                  call(*static_cast<T*>(c), a...);
                              }});
    }

    void clear() { listeners_.clear(); }
    [[nodiscard]] std::size_t size() const { return listeners_.size(); }

    void invoke(Args... args) const {
        // Index loop: a listener may add listeners while we call.
        for (std::size_t i = 0; i < listeners_.size(); ++i) {
            const Listener& l = listeners_[i];
            if (l.target != nullptr && l.life.expired()) {
                continue;
            }
            auto call = l.call;
            call(l.target, args...);
        }
    }

    void remap(const ObjectMap& map);

  private:
    struct Listener {
        Component* target = nullptr;
        std::weak_ptr<void> life;
        std::function<void(Component*, Args...)> call;
    };
    static std::weak_ptr<void> lifeOf(Component* c);

    std::vector<Listener> listeners_;
};

}  // namespace th

#include "platform/Component.h"

namespace th {

template <class... Args>
std::weak_ptr<void> Event<Args...>::lifeOf(Component* c) {
    return c == nullptr ? std::weak_ptr<void>{} : c->lifeToken();
}

template <class... Args>
void Event<Args...>::remap(const ObjectMap& map) {
    for (Listener& l : listeners_) {
        if (l.target != nullptr) {
            Component* to = map.remap(l.target);
            if (to != l.target) {
                l.target = to;
                l.life = to->lifeToken();
            }
        }
    }
}

}  // namespace th
