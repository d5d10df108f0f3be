// Behaviour attached to a scene object, with the lifecycle every game component is written against.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ObjectMap.h"
#include "platform/SequenceHandle.h"

namespace th {

class Engine;
class GameObject;
class Sequence;
class Services;

// Lifecycle, in this order:
//   awake      once, when the component first lives in an active object (for a screen: after the
//              screen's builder has made every object; at run time: as it is added or copied);
//   onEnable   each time it becomes active and enabled; onDisable each time it stops being so;
//   start      once, before its first update, at the start of the frame after it became active;
//   update     every frame while active and enabled; fixedUpdate on every fixed tick;
//   onDestroy  once, with its object or screen, if awake ran.
class Component {
  public:
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    // A deep copy for templates: fields copied, owner and lifecycle state fresh. Derive from
    // Cloneable<T> to get it for free.
    [[nodiscard]] virtual std::unique_ptr<Component> clone() const = 0;
    // After a copy, references into the copied subtree are pointed at the copies.
    virtual void remapReferences(const ObjectMap& map);

    [[nodiscard]] GameObject& gameObject() const { return *owner_; }
    [[nodiscard]] bool hasOwner() const { return owner_ != nullptr; }
    [[nodiscard]] Engine& engine() const;
    [[nodiscard]] Services& services() const;

    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    [[nodiscard]] bool isActiveAndEnabled() const;

    template <class T>
    [[nodiscard]] T* getComponent() const;

    // Sequences run while this component's object is active; deactivating the object stops
    // them all (like destroying it), disabling only the component does not.
    SequenceHandle startSequence(Sequence sequence);
    void stopSequence(SequenceHandle handle);
    void stopAllSequences();

    // A delayed call by name in game time. It fires even if the object is inactive by then and
    // is dropped with the component.
    void invoke(std::string name, double seconds, std::function<void()> call);
    [[nodiscard]] bool isInvoking(std::string_view name) const;
    void cancelInvoke(std::string_view name);
    void cancelAllInvokes();

    // For a component whose update changes the screen without input (a clock on a label): a
    // window keeps drawing at the frame rate while any such component is active.
    void setWantsEveryFrame(bool on);
    [[nodiscard]] bool wantsEveryFrame() const { return wantsEveryFrame_; }

    // Expires when the component is destroyed; callbacks bound to it check this. Made when
    // first asked for: most components never hand one out.
    [[nodiscard]] std::weak_ptr<void> lifeToken() const {
        if (!life_) {
            life_ = std::make_shared<int>(0);
        }
        return life_;
    }

  protected:
    Component();
    Component(const Component& other);

    // Display elements call this when something a back end draws has changed.
    void markVisualChange() const;
    // A component whose update has nothing to do for a while is left out of the frame's calls
    // until it resumes them; it comes back at its own place in the order.
    void pauseUpdates(bool paused);

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // Only a class without its own update runs these: the registry skips it from then on.
    virtual void update() { plainUpdate_ = true; }
    virtual void fixedUpdate() { plainFixedUpdate_ = true; }
    virtual void onDisable() {}
    virtual void onDestroy() {}

  private:
    friend class ComponentRegistry;
    friend class GameObject;
    friend class TemplateCopy;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;
    bool wantsEveryFrame_ = false;
    bool destroyed_ = false;
    bool plainUpdate_ = false;
    bool plainFixedUpdate_ = false;
    bool updatesPaused_ = false;
    bool fixedUpdatesPaused_ = false;  // never set: the fixed updates have no pause
    // In the registry's lists of components whose update / fixedUpdate is called.
    bool inUpdaters_ = false;
    bool inFixedUpdaters_ = false;
    std::size_t registryIndex_ = 0;
    bool registered_ = false;
    mutable std::shared_ptr<int> life_;
};

// `class Label : public Cloneable<Label>` gives clone() through the copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
  public:
    [[nodiscard]] std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

  protected:
    using Base::Base;
    Cloneable() = default;
    Cloneable(const Cloneable&) = default;
};

}  // namespace th

#include "platform/GameObject.h"

namespace th {

template <class T>
T* Component::getComponent() const {
    return owner_ == nullptr ? nullptr : owner_->getComponent<T>();
}

}  // namespace th
