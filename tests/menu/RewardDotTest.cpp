// The reward dot shows while its reward waits, and follows a refresh, never a frame.
#include "screens/menu/RewardDot.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "screens/menu/MenuKit.h"

namespace th {
namespace {

// Hangs a reward dot on a bare icon in an engine of its own, without the menu around it. The dot's
// condition reads the fixture's flag, so a test flips the flag and then checks which events make
// the dot ask again: a refresh, the return from the background or a moved clock, but not a passing
// frame.
class RewardDotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setEnabled(false);
        engine.screens().registerScreen("Test", [this](Engine& e) {
            MenuKit kit(e);
            GameObject& icon = kit.node("WheelIcon", nullptr, {}, {112.0F, 112.0F});
            dot = &RewardDot::attach(kit, icon, [this] { return waiting; });
        });
        ASSERT_TRUE(engine.openFirstScreen("Test"));
        engine.step(1.0 / 30.0);
    }
    // The log switch is static and outlives the test, so it is turned back on.
    void TearDown() override { Log::setEnabled(true); }

    [[nodiscard]] bool shown() const { return dot->dot->activeSelf(); }

    bool waiting = true;
    RewardDot* dot = nullptr;
    // Declared last and so destroyed before the flag that the dot's condition reads.
    Engine engine;
};

TEST_F(RewardDotTest, ShowsFromTheStartWhileARewardWaits) {
    EXPECT_TRUE(shown());
    EXPECT_EQ(dot->dot->parent()->name(), "WheelIcon");
}

TEST_F(RewardDotTest, FollowsARefreshOfEveryDotAndNotTheFrames) {
    waiting = false;
    engine.step(1.0 / 30.0);
    EXPECT_TRUE(shown()) << "nothing asked again yet";
    RewardDot::refreshAll();
    EXPECT_FALSE(shown());
    waiting = true;
    dot->refresh();
    EXPECT_TRUE(shown());
}

TEST_F(RewardDotTest, AsksAgainWhenTheAppComesBackOrTheClockMoves) {
    waiting = false;
    engine.setInBackground(true);
    EXPECT_TRUE(shown()) << "nothing to ask while in the background";
    engine.setInBackground(false);
    EXPECT_FALSE(shown());
    waiting = true;
    engine.onLocalClockMoved.invoke();
    EXPECT_TRUE(shown());
}

}  // namespace
}  // namespace th
