// The headless driver: taps by name, the back key, the virtual clock and queries.
#include "backends/headless/HeadlessDriver.h"

#include <gtest/gtest.h>

#include "DriverFixture.h"

namespace th::test {
namespace {

using HeadlessDriverTest = DriverFixture;

// The bare name and the path from the canvas reach the same button. Each press takes 500 from the
// label, so two presses bring 10000 down to 9000.
TEST_F(HeadlessDriverTest, TapPressesTheButtonByNameOrPath) {
    ASSERT_TRUE(driver.tap("Play"));
    ASSERT_TRUE(driver.tap("Main Canvas/Play"));
    EXPECT_EQ(counter->presses, 2);
    EXPECT_EQ(driver.labelText("Coins"), "9000");
}

TEST_F(HeadlessDriverTest, TapFlipsAToggle) {
    ASSERT_TRUE(driver.tap("Sound"));
    EXPECT_TRUE(driver.object("Sound")->getComponent<Toggle>()->isOn());
}

struct RefusedTap {
    const char* name;
    const char* reason;
};

// gtest finds this overload through the namespace of the struct and prints the object's name for a
// case, not its raw bytes.
void PrintTo(const RefusedTap& c, std::ostream* os) {
    *os << c.name;
}

class RefusedTapTest : public DriverFixture, public ::testing::WithParamInterface<RefusedTap> {};

// The error is compared whole, so rewording a refusal in the driver breaks its case here.
TEST_P(RefusedTapTest, RefusesWithAClearReasonAndPressesNothing) {
    const DriverResult r = driver.tap(GetParam().name);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, GetParam().reason);
    EXPECT_EQ(counter->presses, 0);
}

// Each row stops at a different check. The covered case names the object in the way by its full
// path, but the tapped one by the name it was given.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedTapTest,
    ::testing::Values(RefusedTap{"Nobody", "no object named \"Nobody\""},
                      RefusedTap{"Hidden", "\"Hidden\" is inactive"},
                      RefusedTap{"Locked", "\"Locked\" is not interactable"},
                      RefusedTap{"Plain", "\"Plain\" has no button or toggle"},
                      RefusedTap{"Covered", "\"Covered\" is covered by \"Main Canvas/Sheet\""},
                      RefusedTap{"Sizeless", "\"Sizeless\" has no size on screen to tap"}));

// One call of back() gives both edges. With pressBack() the key stays held until releaseBack(), so
// a test can look at the state in between.
TEST_F(HeadlessDriverTest, BackKeyGoesDownAndUpInSeparateFrames) {
    driver.back();
    EXPECT_EQ(counter->backEdges, "down,up,");
    driver.pressBack();
    EXPECT_TRUE(engine.input().backHeld());
    driver.releaseBack();
    EXPECT_EQ(counter->backEdges, "down,up,down,up,");
}

TEST_F(HeadlessDriverTest, AdvanceStepsTheVirtualClockAtTheTargetRate) {
    const auto start = engine.frameCount();
    driver.advance(1.0);
    // One second makes 30 frames, so the default rate is 30 and a frame lasts 1/30 s.
    EXPECT_EQ(engine.frameCount() - start, 30U);
    EXPECT_NEAR(engine.time().time(), 1.0, 1e-9);
    engine.time().setTargetFrameRate(60);
    driver.advance(0.5);
    // Half a second at 60 frames per second adds another 30: 30 + 30 = 60.
    EXPECT_EQ(engine.frameCount() - start, 60U);
}

TEST_F(HeadlessDriverTest, AdvanceEndsWithTheClockFrozen) {
    engine.time().setTimeScale(0.0);
    // The two seconds are counted in unscaled time. Counted in scaled time they would never pass,
    // as a scale of 0 adds nothing per frame.
    driver.advance(2.0);
    EXPECT_EQ(engine.time().time(), 0.0);
    EXPECT_NEAR(engine.time().unscaledTime(), 2.0, 1e-9);
}

TEST_F(HeadlessDriverTest, RunUntilStopsWhenThePredicateHoldsOrTheLimitPasses) {
    // Five seconds would be 150 frames, so the stop at 10 comes from the predicate and not from
    // the limit.
    EXPECT_TRUE(driver.runUntil([this] { return engine.frameCount() >= 10; }, 5.0));
    EXPECT_EQ(engine.frameCount(), 10U);
    EXPECT_FALSE(driver.runUntil([] { return false; }, 1.0));
    // The second call runs out its limit of one second: 10 + 30 = 40 frames.
    EXPECT_EQ(engine.frameCount(), 40U);
}

TEST_F(HeadlessDriverTest, QueriesReadLabelsActiveFlagsAndPositions) {
    EXPECT_EQ(driver.labelText("Play"), "Play") << "a button's caption is a child label";
    EXPECT_EQ(driver.labelText("Plain"), std::nullopt);
    EXPECT_EQ(driver.labelText("Nobody"), std::nullopt);
    // False means found but inactive, and nullopt means that there is no such object.
    EXPECT_EQ(driver.isActive("Hidden"), false);
    EXPECT_EQ(driver.isActive("Play"), true);
    EXPECT_EQ(driver.isActive("Nobody"), std::nullopt);
    EXPECT_EQ(driver.position("Coins"), (Vec3{0, 400, 0}));
}

TEST_F(HeadlessDriverTest, CapturedLogLinesAreReadBack) {
    driver.captureLog();
    Log::line("Exception : boom");
    ASSERT_EQ(driver.logLines().size(), 1U);
    EXPECT_EQ(driver.logLines()[0], "Exception : boom");
}

}  // namespace
}  // namespace th::test
