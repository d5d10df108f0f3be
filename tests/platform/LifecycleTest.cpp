// The component lifecycle: order of calls, activation, fixed ticks and end-of-frame destruction.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "EngineFixture.h"

namespace th::test {
namespace {

using Journal = std::vector<std::string>;
using LifecycleTest = EngineFixture;

TEST_F(LifecycleTest, ScreenObjectsWakeAfterTheBuilderAndStartBeforeTheFirstUpdate) {
    open("Test", [this](Engine& e) {
        GameObject& a = e.createObject("a");
        a.addComponent<Probe>(&journal, "a");
        // Wiring after adding must be in place before awake runs.
        journal.push_back("built");
        e.createObject("b", &a).addComponent<Probe>(&journal, "b");
    });
    EXPECT_EQ(journal, (Journal{"built", "a.awake", "a.enable", "b.awake", "b.enable"}));
    frames(1);
    EXPECT_EQ(journal, (Journal{"built", "a.awake", "a.enable", "b.awake", "b.enable", "a.start",
                                "b.start", "a.update", "b.update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenFirstActivated) {
    open("Test", [this](Engine& e) {
        GameObject& a = e.createObject("a");
        a.addComponent<Probe>(&journal, "a");
        a.setActive(false);
    });
    frames(2);
    EXPECT_TRUE(journal.empty());
    engine.findIncludingInactive("a")->setActive(true);
    EXPECT_EQ(journal, (Journal{"a.awake", "a.enable"}));
    engine.findIncludingInactive("a")->setActive(false);
    engine.findIncludingInactive("a")->setActive(true);
    frames(1);
    EXPECT_EQ(journal,
              (Journal{"a.awake", "a.enable", "a.disable", "a.enable", "a.start", "a.update"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeSubtree) {
    open("Test", [this](Engine& e) {
        GameObject& a = e.createObject("a");
        e.createObject("b", &a).addComponent<Probe>(&journal, "b");
    });
    GameObject& a = *engine.find("a");
    GameObject& b = *engine.find("b");
    a.setActive(false);
    EXPECT_TRUE(b.activeSelf());
    EXPECT_FALSE(b.activeInHierarchy());
    EXPECT_EQ(engine.find("b"), nullptr);
    EXPECT_EQ(engine.findIncludingInactive("b"), &b);
    EXPECT_EQ(journal.back(), "b.disable");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateButKeepsItsObjectActive) {
    open("Test", [this](Engine& e) { e.createObject("a").addComponent<Probe>(&journal, "a"); });
    auto& p = *engine.find("a")->getComponent<Probe>();
    frames(1);
    p.setEnabled(false);
    frames(3);
    EXPECT_EQ(p.updates, 1);
    EXPECT_EQ(journal.back(), "a.disable");
    p.setEnabled(true);
    frames(1);
    EXPECT_EQ(p.updates, 2);
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeWakesAtOnceAndStartsNextFrame) {
    Host& host = openWithHost();
    frames(1);
    host.gameObject().addComponent<Probe>(&journal, "late");
    EXPECT_EQ(journal, (Journal{"late.awake", "late.enable"}));
    frames(1);
    EXPECT_EQ(journal, (Journal{"late.awake", "late.enable", "late.start", "late.update"}));
}

TEST_F(LifecycleTest, FixedTicksFollowGameTimeAtFiftyAHertz) {
    open("Test", [this](Engine& e) { e.createObject("a").addComponent<Probe>(&journal, "a"); });
    auto& p = *engine.find("a")->getComponent<Probe>();
    seconds(1.0);
    EXPECT_EQ(p.fixedUpdates, 50);
    engine.time().setTimeScale(0.5);
    seconds(1.0);
    EXPECT_EQ(p.fixedUpdates, 75);
    engine.time().setTimeScale(0.0);
    seconds(1.0);
    EXPECT_EQ(p.fixedUpdates, 75);
    EXPECT_EQ(p.updates, 90);
}

// Only a fixed tick of its own: the frame update it lacks is skipped, the ticks keep coming.
class TickOnly : public Cloneable<TickOnly> {
  public:
    int ticks = 0;

  protected:
    void fixedUpdate() override { ++ticks; }
};

// Inherits the probe's update without one of its own.
class QuietProbe : public Probe {
  public:
    using Probe::Probe;
};

TEST_F(LifecycleTest, ComponentsWithoutAnUpdateOfTheirOwnStillGetWhatTheyInherit) {
    open("Test", [this](Engine& e) {
        e.createObject("tick").addComponent<TickOnly>();
        e.createObject("quiet").addComponent<QuietProbe>(&journal, "quiet");
    });
    seconds(1.0);
    seconds(1.0);
    EXPECT_EQ(engine.find("tick")->getComponent<TickOnly>()->ticks, 100);
    const auto* quiet = engine.find("quiet")->getComponent<QuietProbe>();
    EXPECT_EQ(quiet->updates, 60);
    EXPECT_EQ(quiet->fixedUpdates, 100);
}

TEST_F(LifecycleTest, DestructionTakesEffectAtTheEndOfTheFrame) {
    open("Test", [this](Engine& e) {
        GameObject& a = e.createObject("a");
        a.addComponent<Probe>(&journal, "a");
        e.createObject("child", &a).addComponent<Probe>(&journal, "child");
    });
    frames(1);
    journal.clear();
    GameObject& a = *engine.find("a");
    engine.destroy(a);
    EXPECT_TRUE(a.isDestroyed());
    EXPECT_EQ(engine.find("a"), &a);
    EXPECT_TRUE(journal.empty());
    frames(1);
    EXPECT_EQ(engine.find("a"), nullptr);
    EXPECT_EQ(engine.find("child"), nullptr);
    EXPECT_EQ(journal, (Journal{"child.disable", "child.destroy", "a.disable", "a.destroy"}));
}

TEST_F(LifecycleTest, DelayedDestructionWaitsForGameTime) {
    Host& host = openWithHost();
    engine.destroy(host.gameObject(), 1.0);
    seconds(0.9);
    EXPECT_NE(engine.find("host"), nullptr);
    seconds(0.2);
    EXPECT_EQ(engine.find("host"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAParentAndItsChildInOneFrameIsSafe) {
    open("Test", [this](Engine& e) {
        GameObject& a = e.createObject("a");
        e.createObject("b", &a).addComponent<Probe>(&journal, "b");
    });
    engine.destroy(*engine.find("b"));
    engine.destroy(*engine.find("a"));
    engine.destroy(*engine.find("b"));
    frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.destroy"), 1);
}

class ThrowsInUpdate : public Cloneable<ThrowsInUpdate> {
  protected:
    void update() override { throw std::runtime_error("bad card"); }
};

TEST_F(LifecycleTest, AFailingUpdateIsLoggedAndOthersStillRun) {
    open("Test", [this](Engine& e) {
        e.createObject("bad").addComponent<ThrowsInUpdate>();
        e.createObject("good").addComponent<Probe>(&journal, "good");
    });
    frames(2);
    EXPECT_TRUE(Log::capturedContains("bad card"));
    EXPECT_EQ(engine.find("good")->getComponent<Probe>()->updates, 2);
}

}  // namespace
}  // namespace th::test
