// Timed sequences: coroutines run across frames by the engine, written like the steps they follow.
//
//   Sequence MoveObject::translation(...) {
//       while (t < 1.0F) { ...; co_await nextFrame(); }
//   }
//   SequenceHandle h = startSequence(translation(...));
//
// A started sequence runs at once up to its first wait. Where it picks up again, within a frame
// (update, delayed calls, sequences, end of frame; see Engine::step):
//   co_await wait(s)          the first frame at least s seconds of game time later; never in the
//                             frame it was issued; a clock rate of 0 holds it
//   co_await waitUnscaled(s)  the same in real time, whatever the clock rate
//   co_await nextFrame()      the sequence pass of the next frame
//   co_await endOfFrame()     the end-of-frame pass of this frame (of the next frame when issued
//                             from an end-of-frame pass)
//   co_await handle           right where the awaited one ends, in that pass (so up a chain of
//                             nested waits every level goes on in the same frame); at once if it
//                             has already ended or never ran; when something else stops it, in
//                             the pass under way or else the next one
//   co_await someSequence()   starts it on the same owner, then as for a handle; at once if it
//                             ended without waiting
// An exception escaping a sequence is logged with Log::line and ends that sequence only.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/Coroutine.h"
#include "platform/SequenceHandle.h"

namespace th {

class Sequence;
class SequenceRunner;

enum class SequenceWait : std::uint8_t { None, NextFrame, EndOfFrame, GameTime, RealTime, Other };

struct SequencePromise {
    SequenceRunner* runner = nullptr;
    std::uint64_t id = 0;
    SequenceWait wait = SequenceWait::None;
    double until = 0.0;
    std::uint64_t issuedFrame = 0;
    bool issuedAtEndOfFrame = false;
    std::uint64_t awaited = 0;
    bool awaitedEnded = false;

    Sequence get_return_object() noexcept;
    co::suspend_always initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
};

// Owns the coroutine until it is started; then the engine owns it.
class [[nodiscard]] Sequence {
  public:
    using promise_type = SequencePromise;
    using Handle = co::coroutine_handle<SequencePromise>;

    explicit Sequence(Handle h) noexcept : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    // Gives the coroutine to the caller (the engine); the Sequence is empty afterwards.
    [[nodiscard]] Handle release() noexcept { return std::exchange(handle_, {}); }
    [[nodiscard]] bool empty() const noexcept { return !handle_; }

    struct Awaiter {
        Handle child;
        SequenceHandle started{};
        [[nodiscard]] bool await_ready() const noexcept { return false; }
        bool await_suspend(co::coroutine_handle<SequencePromise> waiter);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && noexcept { return Awaiter{release()}; }

  private:
    Handle handle_;
};

struct WaitSeconds {
    double seconds = 0.0;
    bool realTime = false;
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(co::coroutine_handle<SequencePromise> waiter) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitFrame {
    bool endOfFrame = false;
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(co::coroutine_handle<SequencePromise> waiter) const noexcept;
    void await_resume() const noexcept {}
};

[[nodiscard]] inline WaitSeconds wait(double seconds) {
    return {seconds, false};
}
[[nodiscard]] inline WaitSeconds waitUnscaled(double seconds) {
    return {seconds, true};
}
[[nodiscard]] inline WaitFrame nextFrame() {
    return {false};
}
[[nodiscard]] inline WaitFrame endOfFrame() {
    return {true};
}

}  // namespace th
