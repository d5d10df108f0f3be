// The headless driver: a virtual clock at the target frame rate and input by object name.
#include "backends/headless/HeadlessDriver.h"

#include <algorithm>
#include <cmath>

#include "platform/Control.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/HitTest.h"
#include "platform/Label.h"
#include "platform/Log.h"

namespace th {
namespace {
std::string quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// The first component that is a Control of whatever kind, in component order; null when there is
// none.
Control* controlOf(const GameObject& o) {
    for (const auto& c : o.components()) {
        if (auto* control = dynamic_cast<Control*>(c.get())) {
            return control;
        }
    }
    return nullptr;
}

// True for the outer object itself as well as its descendants; a null inner object is within
// nothing.
bool within(const GameObject* inner, const GameObject& outer) {
    return inner != nullptr && (inner == &outer || inner->isDescendantOf(outer));
}
}  // namespace

HeadlessDriver::HeadlessDriver(Engine& engine) : engine_(engine) {}

// One step of the virtual clock. The input methods post their events and then call this, so the
// step has run by the time they return.
void HeadlessDriver::frame() {
    engine_.step(engine_.time().targetFrameSeconds());
}

void HeadlessDriver::advance(double seconds) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // times.
    if (!(seconds > 0.0)) {
        return;
    }
    const double frameSeconds = engine_.time().targetFrameSeconds();
    // Rounds up to whole frames: at 60 frames a second, 0.06 s is 3.6 frames and runs 4. The small
    // slack keeps a quotient such as 3.0000000001, left by floating-point division, from costing
    // an extra frame.
    const auto n = static_cast<long long>(std::ceil(seconds / frameSeconds - 1e-6));
    for (long long i = 0; i < n; ++i) {
        frame();
    }
}

// The condition is tested before each frame, so one that already holds succeeds without a step,
// even with a limit of zero. The slack on the limit absorbs the rounding error that builds up in
// the summed frame times.
bool HeadlessDriver::runUntil(const std::function<bool()>& done, double limitSeconds) {
    const double frameSeconds = engine_.time().targetFrameSeconds();
    double elapsed = 0.0;
    while (!done()) {
        if (elapsed + 1e-9 >= limitSeconds) {
            return false;
        }
        frame();
        elapsed += frameSeconds;
    }
    return true;
}

// Like runUntil, but crosses quiet stretches in longer steps. The condition is tested only between
// steps, and the last step may pass the limit by up to its own length.
bool HeadlessDriver::runUntilPaced(const std::function<bool()>& done, double limitSeconds) {
    const double frameSeconds = engine_.time().targetFrameSeconds();
    double elapsed = 0.0;
    while (!done()) {
        if (elapsed + 1e-9 >= limitSeconds) {
            return false;
        }
        double step = frameSeconds;
        if (!engine_.wantsFrames()) {
            const double until = engine_.secondsUntilNextEvent();
            // With no finite time to the next event the step stays at one frame. Otherwise it
            // reaches towards the event, but is never shorter than a frame, so time always moves
            // on, nor longer than the clock's maximum delta.
            if (std::isfinite(until)) {
                step = std::clamp(until, frameSeconds, GameClock::kMaximumDeltaTime);
            }
        }
        engine_.step(step);
        elapsed += step;
    }
    return true;
}

// Taps the middle of the object, but only if a pointer there would really reach its control. The
// checks run from the most basic cause to the most specific, so the message names the first thing
// that stands in the way; no event is posted on failure.
DriverResult HeadlessDriver::tap(std::string_view nameOrPath) {
    GameObject* o = object(nameOrPath);
    if (o == nullptr) {
        return DriverResult::failure("no object named " + quoted(nameOrPath));
    }
    if (!o->activeInHierarchy()) {
        return DriverResult::failure(quoted(nameOrPath) + " is inactive");
    }
    Control* control = controlOf(*o);
    if (control == nullptr) {
        return DriverResult::failure(quoted(nameOrPath) + " has no button or toggle");
    }
    if (!control->isActiveAndEnabled() || !control->interactable()) {
        return DriverResult::failure(quoted(nameOrPath) + " is not interactable");
    }
    if (o->localRect().empty()) {
        return DriverResult::failure(quoted(nameOrPath) + " has no size on screen to tap");
    }
    const Vec2 at = HitTest::centreOf(*o);
    const Hit hit = HitTest::at(engine_.scene(), at);
    if (hit.control != control) {
        // Hitting nothing, or only a part of the object itself, means that nothing else is in the
        // way, so the control is reported as not taking input. A hit on another object names that
        // object as the cover.
        if (within(hit.object, *o) || hit.object == nullptr) {
            return DriverResult::failure(quoted(nameOrPath) + " is not interactable");
        }
        return DriverResult::failure(quoted(nameOrPath) + " is covered by " +
                                     quoted(hit.object->path()));
    }
    // Press and release are queued together, so the whole tap takes a single frame; hold puts time
    // between them.
    engine_.postEvent(InputEvent::pointerDown(at));
    engine_.postEvent(InputEvent::pointerUp(at));
    frame();
    return DriverResult::success();
}

void HeadlessDriver::pressBack() {
    engine_.postEvent(InputEvent::backDown());
    frame();
}

void HeadlessDriver::releaseBack() {
    engine_.postEvent(InputEvent::backUp());
    frame();
}

// Takes two frames, one for the press and one for the release.
void HeadlessDriver::back() {
    pressBack();
    releaseBack();
}

void HeadlessDriver::type(std::string_view text) {
    engine_.postEvent(InputEvent::typed(std::string(text)));
    frame();
}

void HeadlessDriver::enter() {
    engine_.postEvent(InputEvent::enter());
    frame();
}

void HeadlessDriver::key(Key k) {
    engine_.postEvent(InputEvent::keyDown(k));
    frame();
}

// Writes the point only on success. Unlike tap, it asks for neither a control nor a clear view, so
// hover, wheel and hold act at the point whatever lies on top.
DriverResult HeadlessDriver::centreOf(std::string_view nameOrPath, Vec2& at) const {
    const GameObject* o = object(nameOrPath);
    if (o == nullptr) {
        return DriverResult::failure("no object named " + quoted(nameOrPath));
    }
    if (!o->activeInHierarchy()) {
        return DriverResult::failure(quoted(nameOrPath) + " is inactive");
    }
    if (o->localRect().empty()) {
        return DriverResult::failure(quoted(nameOrPath) + " has no size on screen");
    }
    at = HitTest::centreOf(*o);
    return DriverResult::success();
}

DriverResult HeadlessDriver::hover(std::string_view nameOrPath) {
    Vec2 at{};
    if (DriverResult found = centreOf(nameOrPath, at); !found) {
        return found;
    }
    engine_.postEvent(InputEvent::pointerHover(at));
    frame();
    return DriverResult::success();
}

DriverResult HeadlessDriver::wheel(std::string_view nameOrPath, float notches) {
    Vec2 at{};
    if (DriverResult found = centreOf(nameOrPath, at); !found) {
        return found;
    }
    engine_.postEvent(InputEvent::wheel(at, notches));
    frame();
    return DriverResult::success();
}

DriverResult HeadlessDriver::hold(std::string_view nameOrPath, double seconds) {
    Vec2 at{};
    if (DriverResult found = centreOf(nameOrPath, at); !found) {
        return found;
    }
    engine_.postEvent(InputEvent::pointerDown(at));
    // The press gets a frame of its own before the wait, so the pointer is down for that frame
    // plus the given time rounded up to whole frames. With zero seconds the release still follows,
    // one frame later.
    frame();
    advance(seconds);
    engine_.postEvent(InputEvent::pointerUp(at));
    frame();
    return DriverResult::success();
}

void HeadlessDriver::closeWindow() {
    engine_.postEvent(InputEvent::closeRequested());
    frame();
}

// Inactive objects are found too, which lets tap and centreOf tell an inactive object from an
// unknown name.
GameObject* HeadlessDriver::object(std::string_view nameOrPath) const {
    return engine_.findIncludingInactive(nameOrPath);
}

std::optional<std::string> HeadlessDriver::labelText(std::string_view nameOrPath) const {
    const GameObject* o = object(nameOrPath);
    if (o == nullptr) {
        return std::nullopt;
    }
    // The object's own label comes first, then one among its children, so a button can be asked by
    // its own name for its caption. An empty string means a label without text; nullopt means no
    // object or no label.
    const Label* label = o->getComponent<Label>();
    if (label == nullptr) {
        label = o->getComponentInChildren<Label>(true);
    }
    if (label == nullptr) {
        return std::nullopt;
    }
    return label->text();
}

std::optional<bool> HeadlessDriver::isActive(std::string_view nameOrPath) const {
    const GameObject* o = object(nameOrPath);
    // The value is wrapped explicitly because nullopt and a plain bool share no common type for
    // the conditional.
    return o == nullptr ? std::nullopt : std::optional<bool>(o->activeInHierarchy());
}

std::optional<Vec3> HeadlessDriver::position(std::string_view nameOrPath) const {
    const GameObject* o = object(nameOrPath);
    return o == nullptr ? std::nullopt : std::optional<Vec3>(o->localPosition());
}

void HeadlessDriver::captureLog() {
    Log::startCapture();
}

const std::vector<std::string>& HeadlessDriver::logLines() const {
    return Log::captured();
}

}  // namespace th
