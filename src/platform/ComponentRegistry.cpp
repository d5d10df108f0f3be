// Lifecycle calls for every live component, each guarded so one failing component is logged
// and the frame goes on.
#include "platform/ComponentRegistry.h"

#include <exception>
#include <string>

#include "platform/Control.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace th {
namespace {
constexpr std::uint8_t kPlainUpdate = 1;
constexpr std::uint8_t kPlainFixedUpdate = 2;

template <class F>
void guarded(Component& c, const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::line(std::string("Exception in ") + what + " of \"" + c.gameObject().name() +
                  "\": " + e.what());
    } catch (...) {
        Log::line(std::string("Exception in ") + what + " of \"" + c.gameObject().name() + "\"");
    }
}

template <class F>
void eachInTree(GameObject& o, F&& visit) {
    // Index loops: a callback may add components or children as we go.
    for (std::size_t i = 0; i < o.components().size(); ++i) {
        visit(*o.components()[i]);
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        eachInTree(o.child(i), visit);
    }
}
}  // namespace

void ComponentRegistry::add(Component& c, bool wakeNow) {
    c.registryIndex_ = live_.size();
    c.registered_ = true;
    live_.push_back(&c);
    plain_.push_back(0);
    if (wakeNow) {
        wake(c);
    }
}

void ComponentRegistry::wake(Component& c) {
    if (c.destroyed_ || !c.gameObject().activeInHierarchy()) {
        return;
    }
    if (!c.awoken_) {
        c.awoken_ = true;
        guarded(c, "awake", [&c] { c.awake(); });
    }
    if (c.enabled_ && !c.enableNotified_ && c.gameObject().activeInHierarchy() && !c.destroyed_) {
        enable(c);
    }
}

void ComponentRegistry::wakeTree(GameObject& root) {
    eachInTree(root, [this](Component& c) {
        if (c.registered_) {
            wake(c);
        }
    });
}

void ComponentRegistry::activeChanged(GameObject& root) {
    eachInTree(root, [this](Component& c) {
        if (!c.registered_ || c.destroyed_) {
            return;
        }
        if (c.gameObject().activeInHierarchy()) {
            wake(c);
        } else if (c.enableNotified_) {
            disable(c);
        }
        if (!c.gameObject().activeInHierarchy()) {
            engine_.sequences().stopAll(c);
        }
    });
}

void ComponentRegistry::enabledChanged(Component& c) {
    if (c.destroyed_) {
        return;
    }
    if (c.enabled_) {
        wake(c);
    } else if (c.enableNotified_) {
        disable(c);
    }
}

void ComponentRegistry::enable(Component& c) {
    c.enableNotified_ = true;
    if (c.wantsEveryFrame_) {
        ++everyFrame_;
    }
    if (!c.started_) {
        startPending_ = true;
    }
    guarded(c, "onEnable", [&c] { c.onEnable(); });
}

void ComponentRegistry::disable(Component& c) {
    c.enableNotified_ = false;
    if (c.wantsEveryFrame_) {
        --everyFrame_;
    }
    guarded(c, "onDisable", [&c] { c.onDisable(); });
}

void ComponentRegistry::wantsEveryFrameChanged(Component& c) {
    if (c.enableNotified_) {
        everyFrame_ += c.wantsEveryFrame_ ? 1 : -1;
    }
}

void ComponentRegistry::destroyTree(GameObject& root) {
    // Children first, so a parent's onDestroy still finds its children's state intact.
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        destroyTree(root.child(i));
    }
    for (std::size_t i = 0; i < root.components().size(); ++i) {
        destroyComponent(*root.components()[i]);
    }
}

void ComponentRegistry::destroyComponent(Component& c) {
    if (c.destroyed_) {
        return;
    }
    if (c.enableNotified_) {
        disable(c);
    }
    c.destroyed_ = true;
    engine_.sequences().stopAll(c);
    engine_.delayedCalls().cancelAll(c);
    if (auto* control = dynamic_cast<Control*>(&c)) {
        engine_.forgetControl(*control);
    }
    if (c.awoken_) {
        guarded(c, "onDestroy", [&c] { c.onDestroy(); });
    }
    remove(c);
}

void ComponentRegistry::remove(Component& c) {
    if (c.registered_) {
        live_[c.registryIndex_] = nullptr;
        c.registered_ = false;
        ++holes_;
    }
}

void ComponentRegistry::startPending() {
    if (!startPending_) {
        return;
    }
    startPending_ = false;
    for (std::size_t i = 0; i < live_.size(); ++i) {
        Component* c = live_[i];
        if (c != nullptr && !c->started_ && c->enableNotified_) {
            c->started_ = true;
            guarded(*c, "start", [c] { c->start(); });
        }
    }
}

void ComponentRegistry::update() {
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if ((plain_[i] & kPlainUpdate) != 0) {
            continue;
        }
        Component* c = live_[i];
        if (c != nullptr && c->started_ && c->enableNotified_) {
            guarded(*c, "update", [c] { c->update(); });
            if (c->plainUpdate_) {
                plain_[i] |= kPlainUpdate;
            }
        }
    }
}

void ComponentRegistry::fixedUpdate() {
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if ((plain_[i] & kPlainFixedUpdate) != 0) {
            continue;
        }
        Component* c = live_[i];
        if (c != nullptr && c->started_ && c->enableNotified_) {
            guarded(*c, "fixedUpdate", [c] { c->fixedUpdate(); });
            if (c->plainFixedUpdate_) {
                plain_[i] |= kPlainFixedUpdate;
            }
        }
    }
}

void ComponentRegistry::compact() {
    if (holes_ == 0) {
        return;
    }
    std::size_t out = 0;
    for (std::size_t i = 0; i < live_.size(); ++i) {
        if (Component* c = live_[i]) {
            c->registryIndex_ = out;
            plain_[out] = plain_[i];
            live_[out++] = c;
        }
    }
    live_.resize(out);
    plain_.resize(out);
    holes_ = 0;
}

}  // namespace th
