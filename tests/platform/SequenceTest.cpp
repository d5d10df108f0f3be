// Timed sequences: waits under the clock's rate, waiting for each other, stopping and failures.
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"
#include "platform/Sequence.h"

namespace th::test {
namespace {

// Coroutines that record when they get to run, and tests that drive them through an engine one
// frame at a time. A test starts them on a component with startSequence, moves on with frames() or
// seconds(), then looks at the flag, counter, frame number or journal they wrote. The coroutines
// write through raw pointers to locals or members of the test, so what is pointed at has to
// outlive the last resume. Counters begin at 1 after a start, because a sequence runs up to its
// first wait inside startSequence.
Sequence waitThenMark(double s, bool* done) {
    co_await wait(s);
    *done = true;
}

Sequence waitUnscaledThenMark(double s, bool* done) {
    co_await waitUnscaled(s);
    *done = true;
}

Sequence countFrames(int* count) {
    // Has no end of its own, so it shows when something else ends it. Counting before the wait
    // makes the count one for the start plus one for each resume.
    for (;;) {
        ++*count;
        co_await nextFrame();
    }
}

// With frames at 0 no wait is reached and the body ends inside the call that starts it.
Sequence framesThenEnd(int frames, std::uint64_t* endedAt, const Engine* e) {
    for (int i = 0; i < frames; ++i) {
        co_await nextFrame();
    }
    *endedAt = e->frameCount();
}

Sequence awaitHandle(SequenceHandle h, std::uint64_t* resumedAt, const Engine* e) {
    co_await h;
    *resumedAt = e->frameCount();
}

// Takes the handle by address and reads it one frame later, so the test can start this waiter
// before the sequence it waits for exists.
Sequence awaitHandleLater(const SequenceHandle* h, std::uint64_t* resumedAt, const Engine* e) {
    co_await nextFrame();
    co_await *h;
    *resumedAt = e->frameCount();
}

Sequence awaitChild(std::uint64_t* childEnd, std::uint64_t* resumedAt, const Engine* e) {
    // Awaits the Sequence itself, not a handle: nobody else starts the child, the await does.
    co_await framesThenEnd(2, childEnd, e);
    *resumedAt = e->frameCount();
}

Sequence throwAfterFrame(bool* before) {
    *before = true;
    // The wait moves the throw out of startSequence and into a resume made by the frame loop.
    co_await nextFrame();
    throw std::runtime_error("the deck ran out");
}

Sequence endOfFrameMark(std::vector<std::string>* journal) {
    co_await endOfFrame();
    journal->push_back("end of frame");
    co_await endOfFrame();
    journal->push_back("end of next frame");
}

Sequence nextFrameMark(std::vector<std::string>* journal) {
    co_await nextFrame();
    journal->push_back("next frame");
}

// Writes a line at each update, so the journal shows where in a frame the sequences run compared
// with their component's update.
class RecordingUpdate : public Cloneable<RecordingUpdate> {
  public:
    explicit RecordingUpdate(std::vector<std::string>* j) : journal(j) {}
    std::vector<std::string>* journal;

  protected:
    void update() override { journal->push_back("update"); }
};

using SequenceTest = EngineFixture;

TEST_F(SequenceTest, GameTimeWaitStandsStillWhileTheClockIsFrozen) {
    Host& host = openWithHost();
    bool scaled = false;
    bool unscaled = false;
    host.startSequence(waitThenMark(0.5, &scaled));
    host.startSequence(waitUnscaledThenMark(0.5, &unscaled));
    // At rate 0 the two seconds that follow count for the unscaled wait only.
    engine.time().setTimeScale(0.0);
    seconds(2.0);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(unscaled);
    engine.time().setTimeScale(1.0);
    // 0.4 s of the 0.5 s have passed, and 0.2 s more make 0.6. Had the frozen two seconds counted,
    // the wait would be over here.
    seconds(0.4);
    EXPECT_FALSE(scaled);
    seconds(0.2);
    EXPECT_TRUE(scaled);
}

TEST_F(SequenceTest, WaitEndsInTheFirstFrameThatReachesItsTime) {
    Host& host = openWithHost();
    bool done = false;
    host.startSequence(waitThenMark(0.5, &done));
    // With frames of 1/30 s, 14 of them make about 0.467 s and the 15th reaches 0.5 s.
    frames(14);
    EXPECT_FALSE(done);
    frames(1);
    EXPECT_TRUE(done);
}

TEST_F(SequenceTest, ZeroWaitStillYieldsOneFrame) {
    Host& host = openWithHost();
    bool done = false;
    host.startSequence(waitThenMark(0.0, &done));
    // A wait of 0 still suspends: startSequence has returned and the line after the wait has not
    // run.
    EXPECT_FALSE(done);
    frames(1);
    EXPECT_TRUE(done);
}

TEST_F(SequenceTest, StartRunsAtOnceUpToTheFirstWaitThenOncePerFrame) {
    Host& host = openWithHost();
    int count = 0;
    host.startSequence(countFrames(&count));
    EXPECT_EQ(count, 1);
    frames(3);
    EXPECT_EQ(count, 4);
}

TEST_F(SequenceTest, WaiterResumesInTheFrameTheAwaitedOneEnds) {
    Host& host = openWithHost();
    std::uint64_t endedAt = 0;
    std::uint64_t earlierWaiter = 0;
    std::uint64_t laterWaiter = 0;
    SequenceHandle target{};
    // One waiter comes before the awaited sequence in the pass and one after it: both go on
    // where it ends.
    host.startSequence(awaitHandleLater(&target, &earlierWaiter, &engine));
    // The handle is filled in before the first frame, which is when the earlier waiter reads it.
    // Resumed in frames 1, 2 and 3, this sequence ends in frame 3.
    target = host.startSequence(framesThenEnd(3, &endedAt, &engine));
    host.startSequence(awaitHandle(target, &laterWaiter, &engine));
    frames(6);
    EXPECT_EQ(endedAt, 3U);
    EXPECT_EQ(earlierWaiter, 3U);
    EXPECT_EQ(laterWaiter, 3U);
}

TEST_F(SequenceTest, AwaitingASequenceThatHasEndedGoesOnAtOnce) {
    Host& host = openWithHost();
    std::uint64_t endedAt = 0;
    const SequenceHandle target = host.startSequence(framesThenEnd(0, &endedAt, &engine));
    EXPECT_FALSE(engine.sequences().isRunning(target));
    // Starts at 99 so that the 0 expected below can only have been written by the sequence, in the
    // start call and before any frame.
    std::uint64_t resumedAt = 99;
    host.startSequence(awaitHandle(target, &resumedAt, &engine));
    EXPECT_EQ(resumedAt, 0U);
}

TEST_F(SequenceTest, AwaitingAChildSequenceStartsItAndResumesInTheFrameItEnds) {
    Host& host = openWithHost();
    std::uint64_t childEnd = 0;
    std::uint64_t resumedAt = 0;
    host.startSequence(awaitChild(&childEnd, &resumedAt, &engine));
    // Parent and child both count as running, already before the first frame.
    EXPECT_EQ(engine.sequences().runningCount(), 2U);
    frames(2);
    EXPECT_EQ(childEnd, 2U);
    EXPECT_EQ(resumedAt, 2U);
    EXPECT_EQ(engine.sequences().runningCount(), 0U);
}

TEST_F(SequenceTest, StoppingTheOwnerStopsItsSequencesAndLeavesOthers) {
    Host& host = openWithHost();
    GameObject& other = engine.createObject("other");
    Host& otherHost = other.addComponent<Host>();
    int mine = 0;
    int theirs = 0;
    const SequenceHandle h = host.startSequence(countFrames(&mine));
    otherHost.startSequence(countFrames(&theirs));
    // Each counter stands at 1 from its start. Mine stays there, while the other owner's goes on
    // to 1 + 2 = 3.
    host.stopAllSequences();
    frames(2);
    EXPECT_EQ(mine, 1);
    EXPECT_EQ(theirs, 3);
    // Stopping what has already ended is harmless.
    host.stopSequence(h);
    // A default handle names no sequence, and stopping it must not touch the other owner's either.
    host.stopSequence(SequenceHandle{});
    frames(1);
    EXPECT_EQ(theirs, 4);
}

TEST_F(SequenceTest, DeactivatingTheOwnerStopsItsSequencesAndTheyDoNotComeBack) {
    Host& host = openWithHost();
    int count = 0;
    host.startSequence(countFrames(&count));
    frames(1);
    // The count is 2 here, from the start and one frame. It must stay 2 through the inactive
    // frames and also after the object is active again.
    host.gameObject().setActive(false);
    frames(2);
    host.gameObject().setActive(true);
    frames(2);
    EXPECT_EQ(count, 2);
}

TEST_F(SequenceTest, StartingOnAnInactiveObjectIsRefusedWithALogLine) {
    Host& host = openWithHost();
    host.gameObject().setActive(false);
    int count = 0;
    const SequenceHandle h = host.startSequence(countFrames(&count));
    // Not even the part before the first wait has run, and the handle returned is not valid.
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(h.valid());
    EXPECT_TRUE(Log::capturedContains("inactive"));
}

TEST_F(SequenceTest, DestroyingTheOwnerEndsItsSequencesAtTheEndOfTheFrame) {
    Host& host = openWithHost();
    int count = 0;
    host.startSequence(countFrames(&count));
    engine.destroy(host.gameObject());
    frames(1);  // still resumed in this frame; the object goes at its end
    frames(2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(engine.sequences().runningCount(), 0U);
}

TEST_F(SequenceTest, ExceptionIsLoggedAndEndsOnlyThatSequence) {
    Host& host = openWithHost();
    bool before = false;
    int count = 0;
    host.startSequence(throwAfterFrame(&before));
    host.startSequence(countFrames(&count));
    // The throw comes in the first of these frames. The counter runs in all three, 1 + 3 = 4, and
    // is the one sequence left.
    frames(3);
    EXPECT_TRUE(before);
    EXPECT_TRUE(Log::capturedContains("the deck ran out"));
    EXPECT_EQ(count, 4);
    EXPECT_EQ(engine.sequences().runningCount(), 1U);
}

TEST_F(SequenceTest, EndOfFrameComesAfterUpdateAndNextFrameInTheSameFrame) {
    open("Test",
         [this](Engine& e) { e.createObject("o").addComponent<RecordingUpdate>(&journal); });
    auto& c = *engine.find("o")->getComponent<RecordingUpdate>();
    // Started before the other one, yet its line comes later in the journal: the kind of wait sets
    // the order, not the order of starting.
    c.startSequence(endOfFrameMark(&journal));
    c.startSequence(nextFrameMark(&journal));
    frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"update", "next frame", "end of frame", "update",
                                                 "end of next frame"}));
}

Sequence stopSelf(Host* host, int* count) {
    ++*count;
    // Stops the sequence while its own body is executing. The body still runs on to the next wait
    // and is not resumed from there, so the second increment is never reached.
    host->stopAllSequences();
    co_await nextFrame();
    ++*count;
}

TEST_F(SequenceTest, ASequenceMayStopItselfWhileRunning) {
    Host& host = openWithHost();
    int count = 0;
    host.startSequence(stopSelf(&host, &count));
    frames(2);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(engine.sequences().runningCount(), 0U);
}

}  // namespace
}  // namespace th::test
