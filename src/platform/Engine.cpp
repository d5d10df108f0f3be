// The frame loop and the scene's object services.
#include "platform/Engine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "platform/AdClient.h"
#include "platform/GameObject.h"
#include "platform/ImageFiles.h"
#include "platform/ImagePicker.h"
#include "platform/Log.h"
#include "platform/PointerRouter.h"
#include "platform/ScriptedDeviceServices.h"
#include "platform/TemplateCopy.h"
#include "platform/TextInput.h"
#include "platform/WebClient.h"

namespace th {
namespace {
// Runs the game frame by frame and makes and deletes the scene's objects. In step, input comes
// first, then component updates, timers and sequences. Destroying an object only queues it;
// destroyPending deletes the queued ones late in the step, and they go through deleteTree, as the
// old screen does in performLoad. Visible changes raise a revision counter, and together with the
// pending work and timers it tells a back end whether to keep stepping or how long it may sleep.
void registerTree(ComponentRegistry& registry, GameObject& o) {
    for (const auto& c : o.components()) {
        registry.add(*c, false);
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        registerTree(registry, o.child(i));
    }
}
}  // namespace

// Members are built in the header's order, not this list's, so clock_ has to stay declared ahead
// of delayed_, which keeps a reference to it, and scene_ ahead of pointer_.
Engine::Engine()
    : registry_(*this),
      sequences_(clock_),
      delayed_(clock_),
      resources_(*this),
      pointer_(std::make_unique<PointerRouter>(scene_)) {
    services_.standInDevice().setOnQuit([this] { requestQuit(); });
}

Engine::~Engine() {
    // Sequences stop while the objects still exist. The trees are then deleted in this body
    // because the registry, a member, is still alive here.
    sequences_.stopEverything();
    for (auto& root : scene_.takeScreenRoots()) {
        deleteTree(std::move(root));
    }
    // Walks a copy of the list, since takeRoot removes roots from the scene as the loop runs.
    for (GameObject* r : std::vector<GameObject*>(scene_.rootsInDrawOrder())) {
        deleteTree(scene_.takeRoot(*r));
    }
}

// Loads at once instead of at the end of a step. The name is checked here because performLoad
// returns silently for an unknown one.
bool Engine::openFirstScreen(std::string_view name) {
    if (!screens_.hasScreen(name)) {
        Log::line("No screen named \"" + std::string(name) + "\"");
        return false;
    }
    performLoad(std::string(name));
    return true;
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    // A child is as live as its parent, so an object made under a detached template stays part of
    // the template and destroy ignores it.
    ref.live_ = parent == nullptr || parent->isLive();
    if (parent != nullptr) {
        parent->adoptChild(std::move(object), parent->childCount());
        ref.refreshActiveInHierarchy(parent->activeInHierarchy());
    } else {
        scene_.addRoot(std::move(object));
    }
    ref.markVisualChange();
    return ref;
}

std::unique_ptr<GameObject> Engine::createDetached(std::string name) {
    return std::make_unique<GameObject>(*this, std::move(name));
}

GameObject& Engine::instantiate(const GameObject& original, GameObject* parent,
                                bool keepWorldPlacement) {
    const bool live = parent == nullptr || parent->isLive();
    std::unique_ptr<GameObject> copy = TemplateCopy::copy(original, live);
    GameObject& ref = *copy;
    if (parent != nullptr) {
        parent->adoptChild(std::move(copy), parent->childCount());
    } else {
        scene_.addRoot(std::move(copy));
    }
    ref.refreshActiveInHierarchy(parent == nullptr || parent->activeInHierarchy());
    if (keepWorldPlacement) {
        // Set once the copy hangs under its new parent, as the parent's placement has a part in
        // the world position.
        ref.setWorldPosition(original.worldPosition());
    }
    if (live) {
        // The whole tree is registered before any of it wakes. While a screen is being built the
        // waking is left to performLoad, which wakes the roots after the builder is done.
        registerTree(registry_, ref);
        if (!building_) {
            registry_.wakeTree(ref);
        }
    }
    ref.markVisualChange();
    return ref;
}

void Engine::destroy(GameObject& object, double delaySeconds) {
    // A repeated call is ignored, so an object stands in toDestroy_ at most once.
    if (!object.isLive() || object.destroyed_) {
        return;
    }
    if (delaySeconds > 0.0) {
        // The first delay stands: a call with 5 seconds followed by one with 1 still waits the 5.
        // A call without delay queues the object regardless.
        if (!object.destroyTimed_) {
            object.destroyTimed_ = true;
            timedDestroy_.push_back({&object, clock_.time() + delaySeconds});
        }
        return;
    }
    object.destroyed_ = true;
    toDestroy_.push_back(&object);
}

void Engine::destroy(Component& component) {
    registry_.destroyComponent(component);
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    if (object.isLive()) {
        scene_.keepAcrossLoads(object);
    }
}

GameObject* Engine::find(std::string_view nameOrPath) const {
    return scene_.find(nameOrPath, false);
}

GameObject* Engine::findIncludingInactive(std::string_view nameOrPath) const {
    return scene_.find(nameOrPath, true);
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    return scene_.findWithTag(tag);
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    scene_.findAllWithTag(tag, out);
    return out;
}

void Engine::postEvent(InputEvent event) {
    events_.push_back(std::move(event));
}

void Engine::setViewSize(Vec2 size) {
    // Never smaller than the canvas: the layout is made for it and only grows at the edges.
    const Vec2 view{std::max(size.x, LayoutCanvas::kWidth),
                    std::max(size.y, LayoutCanvas::kHeight)};
    if (view.x != viewSize_.x || view.y != viewSize_.y) {
        viewSize_ = view;
        markVisualChange();
    }
}

void Engine::setInBackground(bool background) {
    // Listeners hear of real changes only, not of a state told twice.
    if (background == inBackground_) {
        return;
    }
    inBackground_ = background;
    onApplicationPause.invoke(background);
    markVisualChange();
}

bool Engine::textFieldFocused() const {
    bool focused = false;
    scene_.forEach(
        [&focused](GameObject& o) {
            const TextInput* field = o.getComponent<TextInput>();
            focused = focused || (field != nullptr && field->focused());
        },
        false);
    return focused;
}

void Engine::forgetControl(const Component& gone) {
    pointer_->forget(gone);
}

void Engine::step(double unscaledSeconds) {
    const std::uint64_t revisionAtStart = revision_;
    clock_.beginFrame(unscaledSeconds);
    input_.beginFrame();
    registry_.startPending();
    handleEvents();
    services_.web().deliver();
    services_.ads().deliver();
    services_.imagePicker().deliver();
    services_.images().deliver();
    // Taken once, so nothing a tick does can lengthen the loop; with zero ticks it is skipped.
    const int ticks = clock_.takeFixedTicks();
    clock_.setInFixedTick(true);
    for (int i = 0; i < ticks; ++i) {
        registry_.fixedUpdate();
    }
    clock_.setInFixedTick(false);
    registry_.update();
    // Tested after update, so components have had the event, fixed and update passes to call
    // claimClose. Each close request clears the claim, so an old one does not hold back a new
    // close.
    if (input_.closeRequestedThisFrame() && !closeClaimed_) {
        quitRequested_ = true;
    }
    delayed_.runDue();
    // Runs ahead of destroyPending, so an object whose delay ends now is deleted in this same
    // step.
    runTimedDestroy();
    sequences_.resumeFramePass();
    sequences_.resumeEndOfFramePass();
    destroyPending();
    registry_.compactIfSparse();
    // Comes last, when none of the passes above is walking the components it deletes. A load asked
    // for while this one builds waits for a later step.
    if (std::optional<std::string> next = screens_.takePending()) {
        performLoad(*next);
    }
    // A step that changed something visible makes wantsFrames ask for one more.
    lastStepChanged_ = revision_ != revisionAtStart;
}

void Engine::handleEvents() {
    // Events posted by a handler land in the other vector and wait for the next step, so the loop
    // never walks a vector that is growing.
    handling_.swap(events_);
    for (const InputEvent& e : handling_) {
        switch (e.type) {
            case InputEvent::Type::BackDown:
                input_.backDown();
                break;
            case InputEvent::Type::BackUp:
                input_.backUp();
                break;
            case InputEvent::Type::PointerDown:
            case InputEvent::Type::PointerMove:
                // A move keeps the held state as it was, so moving without a press does not count
                // as holding. The input state is set before the router runs, so handlers read the
                // new position.
                input_.pointerAt(e.position,
                                 e.type == InputEvent::Type::PointerDown || input_.pointerHeld());
                pointer_->handle(e);
                break;
            case InputEvent::Type::PointerUp:
                input_.pointerAt(e.position, false);
                pointer_->handle(e);
                break;
            case InputEvent::Type::PointerHover:
                input_.hoverAt(e.position);
                break;
            case InputEvent::Type::Wheel:
                input_.wheelAt(e.position, e.amount);
                pointer_->handle(e);
                break;
            case InputEvent::Type::KeyDown:
            case InputEvent::Type::Enter:
                // A focused text field takes the key, and the input state then never sees it.
                if (pointer_->textFocused()) {
                    pointer_->handle(e);
                } else {
                    input_.keyDown(e.type == InputEvent::Type::Enter ? Key::Enter : e.key);
                }
                break;
            case InputEvent::Type::CloseRequested:
                input_.closeRequested();
                closeClaimed_ = false;
                break;
            default:
                pointer_->handle(e);
                break;
        }
    }
    handling_.clear();
}

void Engine::runTimedDestroy() {
    const double now = clock_.time();
    for (std::size_t i = 0; i < timedDestroy_.size(); ++i) {
        // The small margin absorbs rounding: ten steps of 0.1 add up to just under 1.0 and still
        // reach a due time of 1.0.
        if (timedDestroy_[i].object != nullptr && timedDestroy_[i].due <= now + 1e-9) {
            GameObject* o = timedDestroy_[i].object;
            timedDestroy_[i].object = nullptr;
            o->destroyTimed_ = false;
            destroy(*o);
        }
    }
    std::erase_if(timedDestroy_, [](const TimedDestroy& t) { return t.object == nullptr; });
}

void Engine::destroyPending() {
    // Index loop: onDestroy may destroy more objects; they go in this same pass.
    for (std::size_t i = 0; i < toDestroy_.size(); ++i) {
        GameObject* o = toDestroy_[i];
        // The entry was emptied when the object went with a parent deleted earlier in this pass.
        if (o == nullptr) {
            continue;
        }
        std::unique_ptr<GameObject> owned =
            o->parent_ != nullptr ? o->parent_->detachChild(*o) : scene_.takeRoot(*o);
        deleteTree(std::move(owned));
    }
    toDestroy_.clear();
}

// Clears the subtree from both lists before its memory goes. Entries are set to null and not
// erased, because destroyPending may be walking toDestroy_ by index. The flags spare the search
// for objects that are on neither list.
void Engine::forgetDestroyLists(GameObject& object) {
    if (object.destroyed_) {
        std::replace(toDestroy_.begin(), toDestroy_.end(), &object,
                     static_cast<GameObject*>(nullptr));
    }
    if (object.destroyTimed_) {
        for (TimedDestroy& t : timedDestroy_) {
            if (t.object == &object) {
                t.object = nullptr;
            }
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        forgetDestroyLists(object.child(i));
    }
}

void Engine::deleteTree(std::unique_ptr<GameObject> root) {
    if (!root) {
        return;
    }
    // The destroy calls run while the whole tree still exists. The lists are cleaned after them,
    // since an onDestroy may queue an object of this very tree, and that pointer would outlive it.
    registry_.destroyTree(*root);
    forgetDestroyLists(*root);
    markVisualChange();
    root.reset();
}

void Engine::performLoad(const std::string& name) {
    const ScreenManager::Builder* builder = screens_.builder(name);
    if (builder == nullptr) {
        return;
    }
    for (auto& root : scene_.takeScreenRoots()) {
        deleteTree(std::move(root));
    }
    registry_.compact();
    screens_.setCurrent(name);
    building_ = true;
    // A builder that throws a standard exception leaves a partial screen: building_ is still
    // reset, and what was made so far is woken.
    try {
        (*builder)(*this);
    } catch (const std::exception& e) {
        Log::line("Exception while building screen \"" + name + "\": " + e.what());
    }
    building_ = false;
    // A screen wakes in the order it was built, so what it makes first starts first even when
    // it draws over the rest.
    for (GameObject* r : scene_.rootsInSceneOrder()) {
        registry_.wakeTree(*r);
    }
    markVisualChange();
    screens_.onScreenLoaded.invoke(name);
}

// Timed waits are left to secondsUntilNextEvent, so a back end can sleep until one is due.
bool Engine::wantsFrames() const {
    return lastStepChanged_ || motions_ > 0 || !events_.empty() || !toDestroy_.empty() ||
           screens_.loadPending() || registry_.anyStartPending() ||
           registry_.anyWantsEveryFrame() || sequences_.anyWaitsForFrames() ||
           services_.web().busy() || services_.ads().busy() || services_.images().busy() ||
           services_.imagePicker().busy();
}

double Engine::secondsUntilNextEvent() const {
    double best = std::min(sequences_.secondsUntilNextTimedWait(), delayed_.secondsUntilNext());
    if (clock_.timeScale() > 0.0) {
        for (const TimedDestroy& t : timedDestroy_) {
            // Turns game time into real seconds: 3 game seconds at a rate of 2 are 1.5 real ones.
            // At rate 0 game time stands still, so these entries are skipped, which also avoids a
            // division by zero.
            best = std::min(best, (t.due - clock_.time()) / clock_.timeScale());
        }
    }
    // Something overdue gives zero, never a negative wait.
    return std::max(0.0, best);
}

}  // namespace th
