// The coroutine plumbing of timed sequences: the promise and the waits.
#include "platform/Sequence.h"

#include <exception>
#include <string>

#include "platform/GameClock.h"
#include "platform/Log.h"
#include "platform/SequenceRunner.h"

namespace th {

// Links coroutines to the runner. A Sequence owns its frame until start() releases it, and from
// then on each await_suspend writes into the waiter's promise what it waits for, which
// SequenceRunner::ready() reads on later passes. The awaiters reach the clock and the owner
// through p.runner, so a body may run only after start() has set it.
Sequence SequencePromise::get_return_object() noexcept {
    return Sequence{Sequence::Handle::from_promise(*this)};
}

void SequencePromise::unhandled_exception() noexcept {
    // Rethrowing recovers the exception's type. Returning normally takes the coroutine to its
    // final suspend point, where the runner sees done() and wakes its waiters.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::line(std::string("Exception in a timed sequence: ") + e.what());
    } catch (...) {
        Log::line("Exception in a timed sequence");
    }
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) {
        handle_.destroy();
    }
}

namespace {
void markIssued(SequencePromise& p, SequenceWait wait) {
    p.wait = wait;
    p.issuedFrame = p.runner->clock().frameCount();
    p.issuedAtEndOfFrame = p.runner->inEndOfFramePass();
}
}  // namespace

void WaitSeconds::await_suspend(co::coroutine_handle<SequencePromise> waiter) const noexcept {
    SequencePromise& p = waiter.promise();
    markIssued(p, realTime ? SequenceWait::RealTime : SequenceWait::GameTime);
    const GameClock& clock = p.runner->clock();
    // A deadline, not a countdown: wait(0.5) issued at time 2.0 stores 2.5.
    p.until = (realTime ? clock.unscaledTime() : clock.time()) + seconds;
}

void WaitFrame::await_suspend(co::coroutine_handle<SequencePromise> waiter) const noexcept {
    markIssued(waiter.promise(), endOfFrame ? SequenceWait::EndOfFrame : SequenceWait::NextFrame);
}

bool SequenceHandle::await_suspend(co::coroutine_handle<SequencePromise> waiter) const {
    SequencePromise& p = waiter.promise();
    if (!p.runner->isRunning(*this)) {
        return false;
    }
    markIssued(p, SequenceWait::Other);
    p.awaited = id;
    // The promise is reused from wait to wait, so a true left by an earlier one would release this
    // wait at once.
    p.awaitedEnded = false;
    return true;
}

bool Sequence::Awaiter::await_suspend(co::coroutine_handle<SequencePromise> waiter) {
    SequencePromise& p = waiter.promise();
    Component* owner = p.runner->ownerOf(p.id);
    if (owner == nullptr || !child) {
        // Destroys the unstarted child on leaving the block; returning false lets the waiter go on
        // without suspending.
        Sequence dropped{child};
        child = {};
        return false;
    }
    Sequence s{child};
    child = {};
    started = p.runner->start(*owner, std::move(s));
    // If the child ended inside start(), its id is no longer found, so this returns false and the
    // parent goes on at once.
    return SequenceHandle{started}.await_suspend(waiter);
}

}  // namespace th
