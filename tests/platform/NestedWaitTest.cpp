// Waits for other sequences: every level of a chain goes on in the frame the innermost one ends.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/Sequence.h"

namespace th::test {
namespace {

using Journal = std::vector<std::string>;

// Where a sequence stands: the frame and the pass.
std::string at(Engine& e, const std::string& what) {
    // The text ends in " end" while the runner is in its end-of-frame pass, so an entry from the
    // ordinary pass of frame 1 reads "child f1" and one from the later pass "child f1 end".
    return what + " f" + std::to_string(e.frameCount()) +
           (e.sequences().inEndOfFramePass() ? " end" : "");
}

Sequence innermost(int frames, Journal* journal, Engine* e) {
    for (int i = 0; i < frames; ++i) {
        co_await nextFrame();
    }
    journal->push_back(at(*e, "level 0"));
}

// depth levels of `co_await child()` around a sequence that waits `frames` frames.
Sequence nested(int depth, int frames, Journal* journal, Engine* e) {
    // Depth 0 still wraps the innermost sequence once, hence depth + 1 in the entry: nested(3,
    // ...) is four wrappers around it, five sequences writing "level 0" to "level 4" from the
    // inside out.
    if (depth == 0) {
        co_await innermost(frames, journal, e);
    } else {
        co_await nested(depth - 1, frames, journal, e);
    }
    journal->push_back(at(*e, "level " + std::to_string(depth + 1)));
}

using NestedWaitTest = EngineFixture;

TEST_F(NestedWaitTest, EveryLevelGoesOnInTheFrameTheInnermostEnds) {
    Host& host = openWithHost();
    for (int depth : {0, 1, 2, 3}) {
        SCOPED_TRACE("levels around the innermost: " + std::to_string(depth + 1));
        journal.clear();
        // The rounds share one engine, whose frame count runs on, so the expected frame is taken
        // relative to this start.
        const std::uint64_t started = engine.frameCount();
        host.startSequence(nested(depth, 3, &journal, &engine));
        frames(2);
        EXPECT_TRUE(journal.empty());
        frames(1);
        const std::string end = " f" + std::to_string(started + 3);
        Journal expected{"level 0" + end};
        for (int level = 1; level <= depth + 1; ++level) {
            expected.push_back("level " + std::to_string(level) + end);
        }
        EXPECT_EQ(journal, expected);
        EXPECT_EQ(engine.sequences().runningCount(), 0U);
    }
}

Sequence timedThenEnd(double seconds, Journal* journal, Engine* e) {
    co_await wait(seconds);
    journal->push_back(at(*e, "timed"));
}

Sequence threeDeep(double seconds, Journal* journal, Engine* e) {
    co_await timedThenEnd(seconds, journal, e);
    journal->push_back(at(*e, "outer"));
}

Sequence oneAfterAnother(int count, double seconds, Journal* journal, Engine* e) {
    for (int i = 0; i < count; ++i) {
        // The next round begins only when this sequence is resumed, so its timed wait is measured
        // from the frame in which the last one ended.
        co_await threeDeep(seconds, journal, e);
    }
    journal->push_back(at(*e, "all"));
}

// A card's deal flight is 0.15 s: five frames at 30 a second, and a run of them adds up.
TEST_F(NestedWaitTest, TimedWaitsOneAfterAnotherAddUpToWholeFramesWithoutDrift) {
    Host& host = openWithHost();
    host.startSequence(oneAfterAnother(3, 0.15, &journal, &engine));
    frames(15);
    // 0.15 s is 4.5 frames, so each wait ends on the fifth frame after its start: 5, 10, 15. Were
    // the half frame carried over, the 0.30 s and 0.45 s marks would fall on frames 9 and 14.
    EXPECT_EQ(journal, (Journal{"timed f5", "outer f5", "timed f10", "outer f10", "timed f15",
                                "outer f15", "all f15"}));
}

Sequence endsAtEndOfFrame(Journal* journal, Engine* e) {
    co_await nextFrame();
    co_await endOfFrame();
    journal->push_back(at(*e, "child"));
}

Sequence waitsThenFollowsFrames(Journal* journal, Engine* e) {
    co_await endsAtEndOfFrame(journal, e);
    journal->push_back(at(*e, "waiter"));
    // This wait is made from inside the end-of-frame pass of frame 1, which does not satisfy it
    // again; it lasts until the same pass of frame 2. The nextFrame after it then leads back to
    // the ordinary pass, in frame 3.
    co_await endOfFrame();
    journal->push_back(at(*e, "waiter"));
    co_await nextFrame();
    journal->push_back(at(*e, "waiter"));
}

TEST_F(NestedWaitTest, AWaiterOnOneEndingInTheEndOfFramePassGoesOnThereAndWaitsOnFromIt) {
    Host& host = openWithHost();
    host.startSequence(waitsThenFollowsFrames(&journal, &engine));
    frames(3);
    EXPECT_EQ(journal, (Journal{"child f1 end", "waiter f1 end", "waiter f2 end", "waiter f3"}));
}

Sequence forever() {
    for (;;) {
        co_await nextFrame();
    }
}

Sequence waitFor(const SequenceHandle* target, std::string name, Journal* journal, Engine* e) {
    // Waiting a frame before reading the handle lets a test start this sequence first and fill in
    // the target afterwards, as long as it does so before the next frame.
    co_await nextFrame();
    co_await *target;
    journal->push_back(at(*e, name));
}

Sequence stopAfter(int frames, SequenceRunner* runner, const SequenceHandle* target) {
    for (int i = 0; i < frames; ++i) {
        co_await nextFrame();
    }
    runner->stop(*target);
}

// Stops its target in the update of a given frame, before the frame's sequence pass.
class StopInUpdate : public Cloneable<StopInUpdate> {
  public:
    // Dereferenced without a check once the frame matches, so it has to be set before that frame's
    // update.
    const SequenceHandle* target = nullptr;
    std::uint64_t frame = 0;

  protected:
    void update() override {
        if (engine().frameCount() == frame) {
            engine().sequences().stop(*target);
        }
    }
};

TEST_F(NestedWaitTest, WaitersOnAStoppedSequenceGoOnInTheFrameItIsStopped) {
    Host& host = openWithHost();
    SequenceHandle target{};
    // Waiters before and after the stopper in the pass's order.
    host.startSequence(waitFor(&target, "before", &journal, &engine));
    host.startSequence(stopAfter(3, &engine.sequences(), &target));
    target = host.startSequence(forever());
    host.startSequence(waitFor(&target, "after", &journal, &engine));
    frames(2);
    EXPECT_TRUE(journal.empty());
    frames(1);
    // The stop comes in frame 3, when the pass is already beyond "before" but has yet to reach
    // "after". That is why "after" is written first, though both go on in the same frame.
    EXPECT_EQ(journal, (Journal{"after f3", "before f3"}));
    EXPECT_EQ(engine.sequences().runningCount(), 0U);
}

TEST_F(NestedWaitTest, AWaiterOnASequenceStoppedInAnUpdateGoesOnInThatFrame) {
    Host& host = openWithHost();
    auto& stopper = host.gameObject().addComponent<StopInUpdate>();
    SequenceHandle target = host.startSequence(forever());
    stopper.target = &target;
    stopper.frame = 4;
    host.startSequence(waitFor(&target, "waiter", &journal, &engine));
    frames(3);
    EXPECT_TRUE(journal.empty());
    frames(1);
    // Updates run ahead of the sequence pass, so a stop made in the update of frame 4 is seen by
    // the waiter in that frame's pass and not one frame later.
    EXPECT_EQ(journal, Journal{"waiter f4"});
}

TEST_F(NestedWaitTest, AWaiterOnASequenceWhoseOwnerGoesGoesOnInTheNextFramesPass) {
    Host& host = openWithHost();
    Host& doomed = engine.createObject("doomed").addComponent<Host>();
    const SequenceHandle target = doomed.startSequence(forever());
    host.startSequence(waitFor(&target, "waiter", &journal, &engine));
    frames(1);
    // Objects go after the frame's passes, their sequences with them.
    engine.destroy(doomed.gameObject());
    frames(1);
    // In frame 2 the target is still running during the passes and goes with its owner after them,
    // so the waiter's first chance to go on is frame 3.
    EXPECT_TRUE(journal.empty());
    frames(1);
    EXPECT_EQ(journal, Journal{"waiter f3"});
}

Sequence throwsAfter(int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await nextFrame();
    }
    throw std::runtime_error("no card left to deal");
}

Sequence awaitsThrower(Journal* journal, Engine* e) {
    co_await throwsAfter(2);
    // Reached although the child threw: the exception is logged and not passed on through the
    // co_await, so the waiter carries on as after a normal end.
    journal->push_back(at(*e, "waiter"));
}

TEST_F(NestedWaitTest, AFailingChildEndsAloneAndItsWaiterGoesOnInThatFrame) {
    Host& host = openWithHost();
    host.startSequence(awaitsThrower(&journal, &engine));
    frames(2);
    EXPECT_EQ(journal, Journal{"waiter f2"});
    EXPECT_TRUE(Log::capturedContains("no card left to deal"));
}

TEST_F(NestedWaitTest, AStoppedWaiterStaysStoppedWhenItsChildEnds) {
    Host& host = openWithHost();
    const SequenceHandle outer = host.startSequence(nested(1, 2, &journal, &engine));
    EXPECT_EQ(engine.sequences().runningCount(), 3U);
    frames(1);
    host.stopSequence(outer);
    frames(2);
    // Stopping the outermost of the three sequences leaves the two inside it running. They end in
    // frame 2 as planned, and "level 2" is missing because its sequence was gone by then.
    EXPECT_EQ(journal, (Journal{"level 0 f2", "level 1 f2"}));
    EXPECT_EQ(engine.sequences().runningCount(), 0U);
}

Sequence countFrames(int* count) {
    for (;;) {
        // Counting before the wait makes the first run count too: 1 in the frame it is started,
        // then one more in each of the next two frames, 3 in the end. A second run within the
        // starting pass would show as 2.
        ++*count;
        co_await nextFrame();
    }
}

Sequence startsACounter(Host* host, int* count) {
    co_await nextFrame();
    host->startSequence(countFrames(count));
    co_await nextFrame();
}

TEST_F(NestedWaitTest, ASequenceStartedDuringThePassRunsOnceInItsFirstFrame) {
    Host& host = openWithHost();
    int count = 0;
    host.startSequence(startsACounter(&host, &count));
    frames(1);
    EXPECT_EQ(count, 1);
    frames(2);
    EXPECT_EQ(count, 3);
}

}  // namespace
}  // namespace th::test
