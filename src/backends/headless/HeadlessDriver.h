// Drives the engine without a window: a virtual clock, taps and keys by object name, queries.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/InputEvent.h"
#include "platform/Vec3.h"

namespace th {

class Engine;
class GameObject;

// The outcome of a driver action; `error` says why it was refused.
struct DriverResult {
    bool ok = true;
    std::string error;

    [[nodiscard]] static DriverResult success() { return {}; }
    [[nodiscard]] static DriverResult failure(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

class HeadlessDriver {
  public:
    explicit HeadlessDriver(Engine& engine);

    [[nodiscard]] Engine& engine() const { return engine_; }

    // One frame of the virtual clock (1 / target frame rate seconds).
    void frame();
    // Frames until at least `seconds` of virtual (real) time have passed. Game time goes with
    // it at the clock's rate; with the rate at 0 this still ends.
    void advance(double seconds);
    // Frames until the predicate holds (checked before each frame) or the time limit passes.
    bool runUntil(const std::function<bool()>& done, double limitSeconds);
    // The same, paced as the window paces it: where nothing moves, one step goes straight to
    // the next timed event (at most GameClock::kMaximumDeltaTime of it) instead of frame by
    // frame. For unattended play, where nobody watches the frames in between.
    bool runUntilPaced(const std::function<bool()>& done, double limitSeconds);

    // A press and release on the object's button or toggle (by name, or by path with '/'),
    // then one frame. Refused when the object is missing, inactive, has no control, the
    // control is not interactable, or something else on screen covers it.
    [[nodiscard]] DriverResult tap(std::string_view nameOrPath);
    // The back key goes down, a frame passes, it comes up, a frame passes.
    void back();
    void pressBack();
    void releaseBack();
    // Typed characters for the focused text input, and Enter.
    void type(std::string_view text);
    void enter();
    // A key goes down (a focused text field takes it first), then one frame.
    void key(Key k);
    // The mouse over the object's centre with no button down, then one frame.
    [[nodiscard]] DriverResult hover(std::string_view nameOrPath);
    // Wheel notches over the object's centre (positive away from the player), then one frame.
    [[nodiscard]] DriverResult wheel(std::string_view nameOrPath, float notches);
    // The pointer goes down on the object's centre, `seconds` pass, it comes up there.
    [[nodiscard]] DriverResult hold(std::string_view nameOrPath, double seconds);
    // The window's close button, then one frame.
    void closeWindow();

    // Queries by name or path (inactive objects included).
    [[nodiscard]] GameObject* object(std::string_view nameOrPath) const;
    [[nodiscard]] std::optional<std::string> labelText(std::string_view nameOrPath) const;
    [[nodiscard]] std::optional<bool> isActive(std::string_view nameOrPath) const;
    [[nodiscard]] std::optional<Vec3> position(std::string_view nameOrPath) const;

    // Log lines from now on (the log's own output switch is left as it is).
    void captureLog();
    [[nodiscard]] const std::vector<std::string>& logLines() const;

  private:
    // The centre of a visible object with a size, or why there is none.
    [[nodiscard]] DriverResult centreOf(std::string_view nameOrPath, Vec2& at) const;

    Engine& engine_;
};

}  // namespace th
