// Keeps every running timed sequence and resumes each one when its wait is over.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/Sequence.h"
#include "platform/SequenceHandle.h"

namespace th {

class Component;
class GameClock;

class SequenceRunner {
  public:
    explicit SequenceRunner(const GameClock& clock);
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    // Runs it at once up to its first wait; the handle is already ended if it did not wait.
    SequenceHandle start(Component& owner, Sequence sequence);
    void stop(SequenceHandle handle);
    void stopAll(const Component& owner);
    void stopEverything();
    [[nodiscard]] bool isRunning(SequenceHandle handle) const;
    [[nodiscard]] std::size_t runningCount() const;

    // The frame loop's two passes.
    void resumeFramePass();
    void resumeEndOfFramePass();

    // For sleeping windows: any sequence that waits by frames, and the nearest timed wait.
    [[nodiscard]] bool anyWaitsForFrames() const;
    [[nodiscard]] double secondsUntilNextTimedWait() const;

    // Used by the awaiters.
    [[nodiscard]] Component* ownerOf(std::uint64_t id) const;
    [[nodiscard]] const GameClock& clock() const { return clock_; }
    [[nodiscard]] bool inEndOfFramePass() const { return inEndOfFramePass_; }

  private:
    struct Entry {
        std::uint64_t id = 0;
        Component* owner = nullptr;
        Sequence::Handle handle;
        bool stopped = false;
        bool running = false;
    };

    [[nodiscard]] bool ready(const SequencePromise& p, bool endOfFramePass) const;
    void resumePass(bool endOfFramePass);
    void resume(std::size_t index);
    void resumeWaitersOf(std::uint64_t id);
    void resumeReleasedWaiters();
    void finish(Entry& entry);
    void compact();
    Entry* findEntry(std::uint64_t id);
    [[nodiscard]] const Entry* findEntry(std::uint64_t id) const;

    const GameClock& clock_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;
    bool inEndOfFramePass_ = false;
    bool needsCompact_ = false;
    // A stop outside the stopped one's own run: its waiters may be due in this pass.
    bool stoppedInPass_ = false;
};

}  // namespace th
