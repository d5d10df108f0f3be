// Delayed calls by name: pending test, cancellation, game time, and the owner's end.
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace th::test {
namespace {

using DelayedCallTest = EngineFixture;

// Schedules named calls on a Host component and steps the engine to see when they run. A call
// belongs to the pair of component and name, and it counts game time. The tests keep a counter or
// string that the callbacks change, so a run that is missing, early or repeated shows in the final
// value.
TEST_F(DelayedCallTest, PendingUntilItRunsThenNotPending) {
    Host& host = openWithHost();
    int runs = 0;
    host.invoke("reset", 0.3, [&runs] { ++runs; });
    EXPECT_TRUE(host.isInvoking("reset"));
    EXPECT_FALSE(host.isInvoking("other"));
    // Eight frames, about 0.267 s, fall short of 0.3. The three below bring it to about 0.367 s.
    seconds(0.25);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(host.isInvoking("reset"));
    seconds(0.1);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(host.isInvoking("reset"));
}

TEST_F(DelayedCallTest, CancelledCallNeverRuns) {
    Host& host = openWithHost();
    int runs = 0;
    host.invoke("reset", 0.3, [&runs] { ++runs; });
    host.invoke("keep", 0.3, [&runs] { runs += 10; });
    host.cancelInvoke("reset");
    EXPECT_FALSE(host.isInvoking("reset"));
    seconds(1.0);
    // The two calls add different amounts, so 10 proves that only the kept one ran.
    EXPECT_EQ(runs, 10);
}

TEST_F(DelayedCallTest, CallsOfTheSameNameOnOtherComponentsAreSeparate) {
    Host& host = openWithHost();
    Host& other = engine.createObject("other").addComponent<Host>();
    host.invoke("reset", 0.3, [] {});
    EXPECT_FALSE(other.isInvoking("reset"));
    other.cancelInvoke("reset");
    EXPECT_TRUE(host.isInvoking("reset"));
}

TEST_F(DelayedCallTest, FrozenClockHoldsTheCall) {
    Host& host = openWithHost();
    int runs = 0;
    host.invoke("reset", 0.3, [&runs] { ++runs; });
    engine.time().setTimeScale(0.0);
    seconds(2.0);
    EXPECT_EQ(runs, 0);
    engine.time().setTimeScale(1.0);
    seconds(0.4);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayedCallTest, DueCallsRunInTheOrderTheyFallDue) {
    Host& host = openWithHost();
    std::string order;
    host.invoke("b", 0.2, [&order] { order += "b"; });
    host.invoke("a", 0.1, [&order] { order += "a"; });
    // One long step makes both calls due in the same frame, so the due time has to decide and not
    // the order of scheduling.
    engine.step(0.3);
    EXPECT_EQ(order, "ab");
}

TEST_F(DelayedCallTest, DestroyedOwnerDropsItsCalls) {
    Host& host = openWithHost();
    int runs = 0;
    host.invoke("reset", 0.1, [&runs] { ++runs; });
    engine.destroy(host.gameObject());
    seconds(0.5);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(engine.delayedCalls().empty());
}

TEST_F(DelayedCallTest, ACallMayScheduleItsOwnName) {
    Host& host = openWithHost();
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        host.invoke("tick", 0.1, again);
    };
    host.invoke("tick", 0.1, again);
    // Seventeen frames, about 0.567 s, hold five runs 0.1 s apart, and the fifth leaves a sixth
    // pending.
    seconds(0.55);
    EXPECT_EQ(runs, 5);
    EXPECT_TRUE(host.isInvoking("tick"));
}

}  // namespace
}  // namespace th::test
