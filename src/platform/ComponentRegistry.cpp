// Lifecycle calls for every live component, each guarded so one failing component is logged
// and the frame goes on.
#include "platform/ComponentRegistry.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <string>

#include "platform/Control.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace th {
namespace {

// Runs the lifecycle of components, which are known by their place in live_. Waking leads to
// enable, which queues a component for startPending; once started it joins the run lists that
// update and fixedUpdate walk in order of place. Disabling or pausing leaves the list entry
// behind, and runEach drops it when it gets there. Removal leaves a null hole so that other places
// stay valid, until compact closes the holes and renumbers everything.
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
    // Without wakeNow the component stays asleep until wakeTree or a change of its active or
    // enabled state reaches it.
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
    // Activity and destruction are checked again because awake may have switched the object off or
    // destroyed the component. The enableNotified_ test keeps onEnable from running twice if awake
    // already led here.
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
        // Asked afresh, since the callbacks above may have changed the object's state. This also
        // stops sequences of disabled components, which get no onDisable here.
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
    // Set before the callback, so an onEnable that disables its own component is seen as enabled
    // and gets its onDisable.
    c.enableNotified_ = true;
    if (c.wantsEveryFrame_) {
        ++everyFrame_;
    }
    if (!c.started_) {
        startPending_ = true;
        toStart_.push_back(c.registryIndex_);
    }
    // Takes effect only for a component that has already started; a new one joins in startPending.
    join(c);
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
        // The counter covers enabled components only; enable and disable add or take away the
        // rest.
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
    // Set after onDisable but before the clean-up: from here startSequence and invoke refuse, so
    // onDestroy cannot leave new work behind, and a nested destroy returns at once.
    c.destroyed_ = true;
    c.gameObject().forgetLookups();
    engine_.sequences().stopAll(c);
    engine_.delayedCalls().cancelAll(c);
    // Any component: the pointer's router forgets it only if it held it, with no type test.
    engine_.forgetControl(c);
    if (c.awoken_) {
        guarded(c, "onDestroy", [&c] { c.onDestroy(); });
    }
    remove(c);
}

void ComponentRegistry::remove(Component& c) {
    if (c.registered_) {
        // The slot is emptied, not erased, because run lists and other components hold places in
        // live_.
        live_[c.registryIndex_] = nullptr;
        c.registered_ = false;
        ++holes_;
    }
}

void ComponentRegistry::startPending() {
    if (!startPending_) {
        return;
    }
    // Cleared before the pass, so that a component enabled during it can ask for another pass.
    startPending_ = false;
    // In the order of the list, as a walk over all of it would meet them: one enabled during
    // the pass at a later place starts in it too, one at an earlier place waits for the next.
    const auto later = std::greater<>{};
    // The lowest place not yet passed. After place 5 starts, next is 6: a component enabled at 8
    // joins the heap, while one at 3 stays in toStart_.
    std::size_t next = 0;
    for (;;) {
        std::size_t kept = 0;
        for (const std::size_t place : toStart_) {
            if (place >= next) {
                starting_.push_back(place);
                std::push_heap(starting_.begin(), starting_.end(), later);
            } else {
                toStart_[kept++] = place;
            }
        }
        toStart_.resize(kept);
        if (starting_.empty()) {
            break;
        }
        std::pop_heap(starting_.begin(), starting_.end(), later);
        const std::size_t i = starting_.back();
        starting_.pop_back();
        if (i < next) {
            continue;  // the same component enabled twice before it started
        }
        next = i + 1;
        Component* c = i < live_.size() ? live_[i] : nullptr;
        // A component disabled since it was queued is skipped; enabling it queues it again.
        if (c != nullptr && !c->started_ && c->enableNotified_) {
            // Must precede join, because runs() accepts only started components.
            c->started_ = true;
            join(*c);
            guarded(*c, "start", [c] { c->start(); });
        }
    }
}

inline bool ComponentRegistry::runs(const Component& c, const RunList& list) {
    return c.registered_ && !c.destroyed_ && c.started_ && c.enableNotified_ && !(c.*list.plain) &&
           !(c.*list.paused);
}

void ComponentRegistry::join(Component& c) {
    join(updaters_, c);
    join(fixedUpdaters_, c);
}

void ComponentRegistry::join(RunList& list, Component& c) {
    if (c.*list.member || !runs(c, list)) {
        return;
    }
    // Places stay sorted, so a component that resumes returns to its old position.
    const auto at = std::lower_bound(list.places.begin(), list.places.end(), c.registryIndex_);
    const auto pos = static_cast<std::size_t>(at - list.places.begin());
    list.places.insert(at, c.registryIndex_);
    c.*list.member = true;
    // Joining before the one being called moves it along.
    if (list.running && pos <= list.at) {
        // With at = 2, an insertion at 1 pushes the running entry to 3. Without this step the
        // running component would be called twice.
        ++list.at;
    }
}

template <class Call>
void ComponentRegistry::runEach(RunList& list, const char* what, Call call) {
    // Components added during the pass wait for the next one, as they come after `end`.
    const std::size_t end = live_.size();
    list.running = true;
    list.at = 0;
    while (list.at < list.places.size()) {
        const std::size_t i = list.places[list.at];
        if (i >= end) {
            break;
        }
        if (Component* c = live_[i];
            c != nullptr && c->started_ && c->enableNotified_ && !(c->*list.paused)) {
            guarded(*c, what, [c, &call] { call(*c); });
        }
        // The call may have moved the one it was made on along (a join before it).
        const std::size_t here = list.at;
        // Read again, because the call may have destroyed the component and emptied its slot.
        Component* c = live_[i];
        // A component whose first call ran the empty base version has its plain flag set by now,
        // so it fails here and leaves the list.
        if (c != nullptr && runs(*c, list)) {
            list.at = here + 1;
            continue;
        }
        if (c != nullptr) {
            c->*list.member = false;
        }
        // The next entry slides into this position, so list.at must not advance.
        list.places.erase(list.places.begin() + static_cast<std::ptrdiff_t>(here));
    }
    list.running = false;
}

void ComponentRegistry::update() {
    runEach(updaters_, "update", [](Component& c) { c.update(); });
}

void ComponentRegistry::fixedUpdate() {
    runEach(fixedUpdaters_, "fixedUpdate", [](Component& c) { c.fixedUpdate(); });
}

void ComponentRegistry::compactIfSparse() {
    // Compacts once a quarter of the slots are holes, for example 25 of 100.
    if (holes_ * 4 >= live_.size()) {
        compact();
    }
}

void ComponentRegistry::compact() {
    if (holes_ == 0) {
        return;
    }
    // Places change here, so this must not run inside startPending or runEach, which hold old
    // ones. Survivors keep their relative order, and the three lists are rebuilt from the
    // components' flags.
    std::size_t out = 0;
    updaters_.places.clear();
    fixedUpdaters_.places.clear();
    toStart_.clear();
    for (std::size_t i = 0; i < live_.size(); ++i) {
        if (Component* c = live_[i]) {
            c->registryIndex_ = out;
            if (!c->started_ && c->enableNotified_) {
                toStart_.push_back(out);
            }
            for (RunList* list : {&updaters_, &fixedUpdaters_}) {
                c->*list->member = runs(*c, *list);
                if (c->*list->member) {
                    list->places.push_back(out);
                }
            }
            live_[out++] = c;
        }
    }
    live_.resize(out);
    holes_ = 0;
}

}  // namespace th
