// A decision on the worker thread answers as the same decision made at once, one job at a time.
#include "players/ExpertWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace th {
namespace {

// Runs an ExpertWorker both in place and on its thread, with small jobs whose suit shows which job
// answered. A test starts a job, then polls take until the answer comes; waitFor does that
// polling. The suits differ between jobs in one test, so a stale answer cannot pass for a new one.
ExpertChoice answering(int suit) {
    ExpertChoice c;
    c.suit = suit;
    c.samples = 7;
    return c;
}

// Waits for the threaded answer the way the table does, a frame at a time.
ExpertChoice waitFor(ExpertWorker& worker) {
    std::optional<ExpertChoice> answer = worker.take();
    // There is no time limit here: a job that never ends, or an answer already taken, keeps this
    // loop running.
    while (!answer) {
        std::this_thread::yield();
        answer = worker.take();
    }
    return *answer;
}

TEST(ExpertWorkerTest, AtOnceTheAnswerIsThereBeforeStartReturns) {
    ExpertWorker worker(false);
    ASSERT_TRUE(worker.start([] { return answering(3); }));
    EXPECT_FALSE(worker.busy());
    const std::optional<ExpertChoice> answer = worker.take();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->suit, 3);
    EXPECT_FALSE(worker.take().has_value()) << "an answer is taken once";
}

TEST(ExpertWorkerTest, OnTheThreadAJobRunsAloneAndItsAnswerComesBack) {
    ExpertWorker worker(true);
    // The flag holds the job open, so the checks before its release do not depend on how fast the
    // thread runs.
    std::atomic<bool> release{false};
    ASSERT_TRUE(worker.start([&release] {
        while (!release.load()) {
            std::this_thread::yield();
        }
        return answering(2);
    }));
    EXPECT_TRUE(worker.busy());
    EXPECT_FALSE(worker.take().has_value()) << "no answer before the job ends";
    EXPECT_FALSE(worker.start([] { return answering(4); })) << "one job at a time";
    // This must come before waitFor, which would otherwise wait on a job that is itself waiting.
    release = true;
    EXPECT_EQ(waitFor(worker).suit, 2);
    ASSERT_TRUE(worker.start([] { return answering(4); }));
    EXPECT_EQ(waitFor(worker).suit, 4);
}

TEST(ExpertWorkerTest, AJobThatThrowsAnswersWithNoChoiceOnEitherWay) {
    for (bool threaded : {false, true}) {
        ExpertWorker worker(threaded);
        ASSERT_TRUE(worker.start([]() -> ExpertChoice { throw std::runtime_error("no memory"); }));
        const ExpertChoice answer = waitFor(worker);
        EXPECT_TRUE(answer.card.isNone()) << threaded;
        EXPECT_EQ(answer.suit, 0) << threaded;
    }
}

TEST(ExpertWorkerTest, AnAnswerNobodyTookGivesWayToTheNextQuestion) {
    ExpertWorker worker(true);
    ASSERT_TRUE(worker.start([] { return answering(1); }));
    // Only busy is polled, so the first answer is still untaken when the next job starts.
    while (worker.busy()) {
        std::this_thread::yield();
    }
    ASSERT_TRUE(worker.start([] { return answering(5); }));
    EXPECT_EQ(waitFor(worker).suit, 5);
}

}  // namespace
}  // namespace th
