// Resumes timed sequences frame by frame; stopping is safe at any time, even from inside one.
#include "platform/SequenceRunner.h"

#include <algorithm>
#include <limits>

#include "platform/GameClock.h"

namespace th {
namespace {
// Drives started sequences from entries_. start() runs one to its first wait, and after that the
// two passes per frame resume those whose promise is ready(). When a sequence ends, finish()
// destroys its frame and flags its waiters, and its slot stays behind with id 0 until compact()
// runs between passes. Sequences may start or stop others while they run, so loops that resume go
// by index and nothing is erased while a resume is on the stack.
constexpr double kEpsilon = 1e-9;
}  // namespace

SequenceRunner::SequenceRunner(const GameClock& clock) : clock_(clock) {}

SequenceRunner::~SequenceRunner() {
    stopEverything();
}

SequenceHandle SequenceRunner::start(Component& owner, Sequence sequence) {
    Sequence::Handle h = sequence.release();
    if (!h) {
        // An empty sequence gives the zero handle, which is not valid() and which co_await passes
        // straight through.
        return {};
    }
    const std::uint64_t id = nextId_++;
    h.promise().runner = this;
    h.promise().id = id;
    h.promise().issuedFrame = clock_.frameCount();
    // The entry must exist before the first resume, because the awaiters look up the owner and the
    // running state by id.
    entries_.push_back(Entry{id, &owner, h, false, false});
    resume(entries_.size() - 1);
    return SequenceHandle{id};
}

void SequenceRunner::resume(std::size_t index) {
    entries_[index].running = true;
    Sequence::Handle h = entries_[index].handle;  // resume() is not const everywhere
    // Counts nested resumes, since a sequence can start or wake another from inside its own run;
    // compact() and stopEverything() keep the slots while it is above 0.
    ++depth_;
    h.resume();
    --depth_;
    // Starts from inside may have moved the entries; the index still holds.
    Entry& e = entries_[index];
    e.running = false;
    if (e.stopped || h.done()) {
        // Copied first because finish() sets the entry's id to 0.
        const std::uint64_t id = e.id;
        finish(e);
        // A waiter goes on in the same pass, as a caller goes on when a function returns; up
        // a chain of nested waits that is the same frame for every level.
        resumeWaitersOf(id);
    }
}

void SequenceRunner::resumeWaitersOf(std::uint64_t id) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        // A running entry still holds the wait it was last resumed from, so without the running
        // check it could be resumed while already executing.
        if (e.id != 0 && !e.running && e.handle.promise().wait == SequenceWait::Other &&
            e.handle.promise().awaited == id) {
            resume(i);
        }
    }
}

void SequenceRunner::resumeReleasedWaiters() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.id != 0 && !e.running && e.handle.promise().wait == SequenceWait::Other &&
            e.handle.promise().awaitedEnded) {
            resume(i);
        }
    }
}

void SequenceRunner::finish(Entry& entry) {
    if (entry.handle) {
        entry.handle.destroy();
        entry.handle = {};
    }
    // Must come before entry.id is cleared, as waiters are matched by it. The flag lets a waiter
    // go on in a later pass when nothing resumes it directly.
    for (Entry& e : entries_) {
        if (e.id != 0 && e.handle && e.handle.promise().wait == SequenceWait::Other &&
            e.handle.promise().awaited == entry.id) {
            e.handle.promise().awaitedEnded = true;
        }
    }
    entry.id = 0;
    entry.owner = nullptr;
    needsCompact_ = true;
}

SequenceRunner::Entry* SequenceRunner::findEntry(std::uint64_t id) {
    // Ended slots carry id 0 until compaction, so a search for 0 would return a dead entry.
    if (id == 0) {
        return nullptr;
    }
    for (Entry& e : entries_) {
        if (e.id == id) {
            return &e;
        }
    }
    return nullptr;
}

const SequenceRunner::Entry* SequenceRunner::findEntry(std::uint64_t id) const {
    return const_cast<SequenceRunner*>(this)->findEntry(id);
}

void SequenceRunner::stop(SequenceHandle handle) {
    Entry* e = findEntry(handle.id);
    if (e == nullptr) {
        return;
    }
    if (e->running) {
        // A coroutine must not be destroyed while it executes, so it is only marked; resume()
        // finishes it once it next suspends or ends.
        e->stopped = true;
    } else {
        finish(*e);
        // Has resumePass() look for waiters once more. Outside a pass the flag is reset when the
        // next one starts, and that pass finds the waiters through awaitedEnded.
        stoppedInPass_ = true;
    }
}

void SequenceRunner::stopAll(const Component& owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.id != 0 && e.owner == &owner) {
            if (e.running) {
                e.stopped = true;
            } else {
                finish(e);
                stoppedInPass_ = true;
            }
        }
    }
}

void SequenceRunner::stopEverything() {
    for (Entry& e : entries_) {
        if (e.handle && !e.running) {
            e.handle.destroy();
            e.handle = {};
            e.id = 0;
        }
    }
    // With a resume still on the stack the vector must keep its slots, because resume() reads its
    // entry by index after the coroutine returns.
    if (depth_ == 0) {
        entries_.clear();
    }
}

bool SequenceRunner::isRunning(SequenceHandle handle) const {
    return findEntry(handle.id) != nullptr;
}

std::size_t SequenceRunner::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.id != 0; }));
}

Component* SequenceRunner::ownerOf(std::uint64_t id) const {
    const Entry* e = findEntry(id);
    return e == nullptr ? nullptr : e->owner;
}

bool SequenceRunner::ready(const SequencePromise& p, bool endOfFramePass) const {
    const std::uint64_t frame = clock_.frameCount();
    switch (p.wait) {
        case SequenceWait::EndOfFrame:
            // Issued during the update of frame 7, this is ready at the end of frame 7; issued in
            // that end-of-frame pass, it is held until the end of frame 8.
            return endOfFramePass &&
                   (frame > p.issuedFrame || (frame == p.issuedFrame && !p.issuedAtEndOfFrame));
        case SequenceWait::NextFrame:
            return !endOfFramePass && frame > p.issuedFrame;
        case SequenceWait::GameTime:
            // The frame test makes even wait(0) take a frame. The epsilon absorbs rounding: ten
            // steps of 0.1 in doubles add up to just under 1.0, which would otherwise cost a wait
            // of 1.0 another frame.
            return !endOfFramePass && frame > p.issuedFrame && clock_.time() + kEpsilon >= p.until;
        case SequenceWait::RealTime:
            return !endOfFramePass && frame > p.issuedFrame &&
                   clock_.unscaledTime() + kEpsilon >= p.until;
        case SequenceWait::Other:
            // Ready in either pass, unlike the waits above.
            return p.awaitedEnded;
        case SequenceWait::None:
            return false;
    }
    return false;
}

void SequenceRunner::resumePass(bool endOfFramePass) {
    inEndOfFramePass_ = endOfFramePass;
    stoppedInPass_ = false;
    // Sequences started during the pass are visited too: their waits hold them for a later
    // pass, except a wait for one that has already ended.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.id != 0 && !e.running && ready(e.handle.promise(), endOfFramePass)) {
            resume(i);
        }
    }
    // Waiters of sequences stopped during the pass may stand before the stopper in the order.
    while (stoppedInPass_) {
        stoppedInPass_ = false;
        resumeReleasedWaiters();
    }
    // Cleared so that an endOfFrame() issued after the pass does not count as issued inside one.
    inEndOfFramePass_ = false;
    compact();
}

void SequenceRunner::resumeFramePass() {
    resumePass(false);
}

void SequenceRunner::resumeEndOfFramePass() {
    resumePass(true);
}

void SequenceRunner::compact() {
    if (!needsCompact_ || depth_ != 0) {
        return;
    }
    std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
    needsCompact_ = false;
}

bool SequenceRunner::anyWaitsForFrames() const {
    for (const Entry& e : entries_) {
        if (e.id == 0) {
            continue;
        }
        const SequencePromise& p = e.handle.promise();
        switch (p.wait) {
            case SequenceWait::NextFrame:
            case SequenceWait::EndOfFrame:
                return true;
            case SequenceWait::Other:
                // While the awaited sequence still runs, its own entry tells what is being waited
                // for; only a released waiter needs a frame by itself.
                if (p.awaitedEnded) {
                    return true;
                }
                break;
            default:
                break;
        }
    }
    return false;
}

double SequenceRunner::secondsUntilNextTimedWait() const {
    double best = std::numeric_limits<double>::infinity();
    for (const Entry& e : entries_) {
        if (e.id == 0) {
            continue;
        }
        const SequencePromise& p = e.handle.promise();
        if (p.wait == SequenceWait::RealTime) {
            // Timed waits are compared in real seconds. With 2 seconds of game time left at a time
            // scale of 0.5 the result is 4; at scale 0 a game-time wait is skipped, as it cannot
            // come due and would divide by zero.
            best = std::min(best, p.until - clock_.unscaledTime());
        } else if (p.wait == SequenceWait::GameTime && clock_.timeScale() > 0.0) {
            best = std::min(best, (p.until - clock_.time()) / clock_.timeScale());
        }
    }
    // An overdue wait gives 0, and no timed wait at all gives infinity.
    return std::max(0.0, best);
}

}  // namespace th
