// The parts of a component that reach into the engine: sequences, delayed calls, enabling.
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Sequence.h"

namespace th {

// Connects a component to the engine's registry, sequences and delayed calls. Setters store a flag
// first and tell the registry only once the component is registered; before that the flag simply
// waits to be read. Calls that need the engine check the owner first, since engine() dereferences
// it unchecked.
Component::Component() = default;

// Only these settings are copied. Owner, registration and the lifecycle flags keep their defaults,
// so a copy goes through awake and start itself.
Component::Component(const Component& other)
    : enabled_(other.enabled_),
      wantsEveryFrame_(other.wantsEveryFrame_),
      updatesPaused_(other.updatesPaused_) {}

Component::~Component() = default;

void Component::remapReferences(const ObjectMap& /*map*/) {}

Engine& Component::engine() const {
    return owner_->engine();
}

Services& Component::services() const {
    return engine().services();
}

bool Component::isActiveAndEnabled() const {
    // This is the state the registry last announced: true from just before onEnable until just
    // before onDisable.
    return enableNotified_;
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) {
        return;
    }
    enabled_ = on;
    if (owner_ != nullptr && registered_) {
        engine().components().enabledChanged(*this);
    }
}

void Component::setWantsEveryFrame(bool on) {
    if (wantsEveryFrame_ == on) {
        return;
    }
    wantsEveryFrame_ = on;
    if (owner_ != nullptr && registered_) {
        engine().components().wantsEveryFrameChanged(*this);
    }
}

void Component::pauseUpdates(bool paused) {
    if (updatesPaused_ == paused) {
        return;
    }
    updatesPaused_ = paused;
    // Only resuming needs the registry. A paused component is dropped from the run list when the
    // pass next reaches it.
    if (!paused && owner_ != nullptr && registered_) {
        engine().components().updatesResumed(*this);
    }
}

SequenceHandle Component::startSequence(Sequence sequence) {
    // The component's own enabled flag is not asked, so a disabled one on an active object may
    // still start a sequence.
    if (owner_ == nullptr || !owner_->isLive() || !owner_->activeInHierarchy() || destroyed_) {
        Log::line("A sequence cannot start on \"" +
                  (owner_ != nullptr ? owner_->name() : std::string("?")) +
                  "\": the object is inactive or not in the scene");
        return {};
    }
    return engine().sequences().start(*this, std::move(sequence));
}

void Component::stopSequence(SequenceHandle handle) {
    if (owner_ != nullptr) {
        engine().sequences().stop(handle);
    }
}

void Component::stopAllSequences() {
    if (owner_ != nullptr) {
        engine().sequences().stopAll(*this);
    }
}

void Component::invoke(std::string name, double seconds, std::function<void()> call) {
    // Unlike startSequence, this accepts an inactive object; only a missing owner or a destroyed
    // component drops the call.
    if (owner_ == nullptr || destroyed_) {
        return;
    }
    engine().delayedCalls().schedule(*this, std::move(name), seconds, std::move(call));
}

bool Component::isInvoking(std::string_view name) const {
    return owner_ != nullptr && engine().delayedCalls().pending(*this, name);
}

void Component::cancelInvoke(std::string_view name) {
    if (owner_ != nullptr) {
        engine().delayedCalls().cancel(*this, name);
    }
}

void Component::cancelAllInvokes() {
    if (owner_ != nullptr) {
        engine().delayedCalls().cancelAll(*this);
    }
}

void Component::markVisualChange() const {
    if (owner_ != nullptr && owner_->isLive()) {
        engine().markVisualChange();
    }
}

}  // namespace th
