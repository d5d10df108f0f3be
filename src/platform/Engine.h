// The engine: the scene, the frame loop and clock, sequences, screens and the services context.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/DelayedCalls.h"
#include "platform/Event.h"
#include "platform/GameClock.h"
#include "platform/InputEvent.h"
#include "platform/InputState.h"
#include "platform/LayoutCanvas.h"
#include "platform/ResourceLibrary.h"
#include "platform/Scene.h"
#include "platform/ScreenManager.h"
#include "platform/SequenceRunner.h"
#include "platform/Services.h"

namespace th {

class Control;
class GameObject;
class PointerRouter;

// One frame, step(dt):
//   1. the clock advances (game time by dt times the rate, capped); input edges reset;
//   2. start for components that became active since the last frame;
//   3. queued input events: back key and key edges (a focused text field takes keys first),
//      pointer presses and releases on controls, hover, wheel, text, the close button;
//      then the answers of finished web requests;
//   4. fixedUpdate for each fixed tick the game time covers; 5. update (then an unclaimed
//      close quits);
//   6. delayed calls and delayed destruction that are due;
//   7. the sequence pass (see Sequence.h); the end-of-frame pass;
//   8. objects destroyed during the frame go (onDisable, onDestroy, their sequences end);
//   9. a requested screen load: the old screen's objects go (not the survivors), the builder
//      makes the new one, its components wake, then the screen-loaded notification fires.
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] Services& services() { return services_; }
    [[nodiscard]] GameClock& time() { return clock_; }
    [[nodiscard]] const GameClock& time() const { return clock_; }
    [[nodiscard]] const InputState& input() const { return input_; }
    [[nodiscard]] ScreenManager& screens() { return screens_; }
    [[nodiscard]] const ScreenManager& screens() const { return screens_; }
    [[nodiscard]] SequenceRunner& sequences() { return sequences_; }
    [[nodiscard]] DelayedCalls& delayedCalls() { return delayed_; }
    [[nodiscard]] ResourceLibrary& resources() { return resources_; }
    [[nodiscard]] const Scene& scene() const { return scene_; }
    [[nodiscard]] ComponentRegistry& components() { return registry_; }

    // Opens the first screen at once (no frame needed); false for an unknown name.
    bool openFirstScreen(std::string_view name);
    void loadScreen(std::string_view name) { screens_.loadScreen(name); }

    // Objects. A null parent makes a root of the current screen.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // A template kept out of the scene (for the resource library and tests).
    [[nodiscard]] std::unique_ptr<GameObject> createDetached(std::string name);
    // A deep, independent copy of the original with its components; references inside the
    // subtree point into the copy. keepWorldPlacement false keeps the template's local
    // placement under the new parent.
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr,
                            bool keepWorldPlacement = false);
    // Destruction takes effect at the end of the frame (or after the delay in game time).
    void destroy(GameObject& object, double delaySeconds = 0.0);
    // A component alone is switched off at once (onDisable, onDestroy) and stays inert on its
    // object; getComponent no longer finds it.
    void destroy(Component& component);
    void dontDestroyOnLoad(GameObject& object);

    [[nodiscard]] GameObject* find(std::string_view nameOrPath) const;
    [[nodiscard]] GameObject* findIncludingInactive(std::string_view nameOrPath) const;
    [[nodiscard]] GameObject* findWithTag(std::string_view tag) const;
    [[nodiscard]] std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    [[nodiscard]] T* findObjectOfType() const;

    // The frame loop.
    void postEvent(InputEvent event);
    void step(double unscaledSeconds);
    [[nodiscard]] std::uint64_t frameCount() const { return clock_.frameCount(); }

    // For back ends that sleep: something visible changed since the last markDrawn, something
    // wants frames at the target rate (motion, sequences waiting by frames, pending starts,
    // loads or destruction, components that asked), and the real seconds until the nearest
    // timed event (infinity when there is none).
    [[nodiscard]] std::uint64_t visualRevision() const { return revision_; }
    [[nodiscard]] bool needsRedraw() const { return revision_ != drawnRevision_; }
    void markDrawn() { drawnRevision_ = revision_; }
    void markVisualChange() { ++revision_; }
    [[nodiscard]] bool wantsFrames() const;
    [[nodiscard]] double secondsUntilNextEvent() const;
    void addMotion(int delta) { motions_ += delta; }

    // The canvas units the window shows: the canvas itself, wider or taller where the window's
    // shape is. Objects that fill the view take this size, so what is pinned to their edges
    // keeps to the window's edges.
    [[nodiscard]] Vec2 viewSize() const { return viewSize_; }
    void setViewSize(Vec2 size);

    // The app goes to the background (true) and comes back (false), like a phone app that is
    // switched away from; a back end steps no frames in between.
    Event<bool> onApplicationPause;
    void setInBackground(bool background);
    [[nodiscard]] bool inBackground() const { return inBackground_; }
    // The device's clock jumped (set or moved by hand): day rules should look again.
    Event<> onLocalClockMoved;

    // A text field has the focus, however it got it (a press, or the game's own code).
    [[nodiscard]] bool textFieldFocused() const;

    void requestQuit() { quitRequested_ = true; }
    // A component that asks the player before the window closes takes this frame's close.
    void claimClose() { closeClaimed_ = true; }
    // A component is going away: the pointer and the text focus let go of it if they hold it.
    void forgetControl(const Component& gone);
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }

  private:
    friend class GameObject;
    friend class Scene;

    void handleEvents();
    void destroyPending();
    void performLoad(const std::string& name);
    void deleteTree(std::unique_ptr<GameObject> root);
    void forgetDestroyLists(GameObject& object);
    void runTimedDestroy();

    Services services_;
    GameClock clock_;
    InputState input_;
    Scene scene_;
    ComponentRegistry registry_;
    ScreenManager screens_;
    SequenceRunner sequences_;
    DelayedCalls delayed_;
    ResourceLibrary resources_;
    std::unique_ptr<PointerRouter> pointer_;
    std::vector<InputEvent> events_;
    std::vector<InputEvent> handling_;
    std::vector<GameObject*> toDestroy_;
    struct TimedDestroy {
        GameObject* object;
        double due;
    };
    std::vector<TimedDestroy> timedDestroy_;
    std::uint64_t revision_ = 1;
    Vec2 viewSize_{LayoutCanvas::kWidth, LayoutCanvas::kHeight};
    bool lastStepChanged_ = false;
    std::uint64_t drawnRevision_ = 0;
    int motions_ = 0;
    bool building_ = false;
    bool quitRequested_ = false;
    bool closeClaimed_ = false;
    bool inBackground_ = false;
};

template <class T>
T* Engine::findObjectOfType() const {
    T* found = nullptr;
    scene_.forEach(
        [&found](GameObject& o) {
            if (found == nullptr) {
                found = o.getComponent<T>();
            }
        },
        false);
    return found;
}

}  // namespace th

#include "platform/GameObject.h"
