// The component lifecycle: order of calls, activation, fixed ticks and end-of-frame destruction.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "EngineFixture.h"

namespace th::test {
namespace {

using Journal = std::vector<std::string>;
using LifecycleTest = EngineFixture;

// Follows components through their life with a Probe that writes each call into the fixture's
// journal, so that a whole sequence can be compared at once. Objects made by a screen's builder
// wake only when the builder has returned, while a component added later wakes immediately. Start
// and update wait for a stepped frame in both cases. Destruction is only marked when asked for and
// carried out as the frame ends, so a test has to step before it looks for the result.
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
    // Both starts come before either update, so an update can count on every component here having
    // started.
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
    // Enable follows each activation, but awake and start appear once. Start was still owed when
    // the object was switched off, and it waits for the frame.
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
    // The child's own flag is untouched. Only its state through the parents changes, and the plain
    // search goes by that.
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
    // The three frames while disabled add nothing to the count from the first one.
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
    // Thirty frames carry 50 ticks of 0.02 s, so some frames run more than one.
    EXPECT_EQ(p.fixedUpdates, 50);
    engine.time().setTimeScale(0.5);
    seconds(1.0);
    // A second at half speed is half a second of game time, which adds 25 ticks.
    EXPECT_EQ(p.fixedUpdates, 75);
    engine.time().setTimeScale(0.0);
    seconds(1.0);
    EXPECT_EQ(p.fixedUpdates, 75);
    // Updates ignore the time scale: three stretches of 30 frames give 90.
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
    // Until the frame ends the object can still be found and none of its components has been told.
    EXPECT_EQ(engine.find("a"), &a);
    EXPECT_TRUE(journal.empty());
    frames(1);
    EXPECT_EQ(engine.find("a"), nullptr);
    EXPECT_EQ(engine.find("child"), nullptr);
    // The child goes before its parent, and each is disabled before it is destroyed.
    EXPECT_EQ(journal, (Journal{"child.disable", "child.destroy", "a.disable", "a.destroy"}));
}

TEST_F(LifecycleTest, DelayedDestructionWaitsForGameTime) {
    Host& host = openWithHost();
    engine.destroy(host.gameObject(), 1.0);
    // The 27 frames here make 0.9 s, and the six below bring it to 1.1 s, past the delay.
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
    // The child is still found here because nothing is removed before the frame ends. It is now
    // due three times over, twice by itself and once through its parent, yet must be destroyed
    // once.
    engine.destroy(*engine.find("b"));
    frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.destroy"), 1);
}

// Fails on each update, to show that one component's exception does not end the frame for the
// rest.
class ThrowsInUpdate : public Cloneable<ThrowsInUpdate> {
  protected:
    void update() override { throw std::runtime_error("bad card"); }
};

TEST_F(LifecycleTest, AFailingUpdateIsLoggedAndOthersStillRun) {
    open("Test", [this](Engine& e) {
        // Created first, so its exception comes before the other object's update in the same
        // frame.
        e.createObject("bad").addComponent<ThrowsInUpdate>();
        e.createObject("good").addComponent<Probe>(&journal, "good");
    });
    frames(2);
    EXPECT_TRUE(Log::capturedContains("bad card"));
    EXPECT_EQ(engine.find("good")->getComponent<Probe>()->updates, 2);
}

// In its update turns one probe off and another on, as a card's tween hands over to the next.
class Switcher : public Cloneable<Switcher> {
  public:
    Probe* off = nullptr;
    Probe* on = nullptr;
    int updates = 0;

  protected:
    void update() override {
        ++updates;
        if (off != nullptr) {
            off->setEnabled(false);
        }
        if (on != nullptr) {
            on->setEnabled(true);
        }
    }
};

// The frame pass calls only the components that update; one switched during the pass is called
// or passed over exactly as a walk over every component would.
TEST_F(LifecycleTest, ComponentsSwitchedDuringAPassUpdateFromTheNextOneTheyReach) {
    struct Case {
        const char* name;
        bool earlierStartsOff;
        bool switchEarlierOn;
        bool switchLaterOff;
        int earlierAfterOne;
        int laterAfterOne;
        int earlierAfterTwo;
        int laterAfterTwo;
    };
    // Frame one starts both probes (the earlier one only when on), then runs the pass.
    for (const Case& c : {
             Case{"the one after it turned off", false, false, true, 1, 0, 2, 0},
             Case{"the one before it turned on", true, true, false, 0, 1, 1, 2},
             Case{"both at once", true, true, true, 0, 0, 1, 0},
             Case{"neither", false, false, false, 1, 1, 2, 2},
         }) {
        SCOPED_TRACE(c.name);
        Engine e;
        e.screens().registerScreen("Test", [&](Engine& en) {
            auto& earlier = en.createObject("earlier").addComponent<Probe>(&journal, "earlier");
            auto& sw = en.createObject("switcher").addComponent<Switcher>();
            auto& later = en.createObject("later").addComponent<Probe>(&journal, "later");
            earlier.setEnabled(!c.earlierStartsOff);
            sw.on = c.switchEarlierOn ? &earlier : nullptr;
            sw.off = c.switchLaterOff ? &later : nullptr;
        });
        ASSERT_TRUE(e.openFirstScreen("Test"));
        auto* earlier = e.find("earlier")->getComponent<Probe>();
        auto* later = e.find("later")->getComponent<Probe>();
        e.step(kFrame);
        EXPECT_EQ(earlier->updates, c.earlierAfterOne);
        EXPECT_EQ(later->updates, c.laterAfterOne);
        // The switcher keeps switching; the earlier one, once on, stays on.
        e.step(kFrame);
        EXPECT_EQ(earlier->updates, c.earlierAfterTwo);
        EXPECT_EQ(later->updates, c.laterAfterTwo);
    }
}

// Turned off, the earlier probe leaves the pass; turned on again by the switcher within the
// same pass it waits for the next one, and the switcher itself is still called once a frame.
TEST_F(LifecycleTest, AComponentBackBeforeTheOneCallingWaitsForTheNextPass) {
    open("Test", [this](Engine& e) {
        e.createObject("earlier").addComponent<Probe>(&journal, "earlier");
        e.createObject("switcher").addComponent<Switcher>();
        e.createObject("later").addComponent<Probe>(&journal, "later");
    });
    auto& earlier = *engine.find("earlier")->getComponent<Probe>();
    auto& later = *engine.find("later")->getComponent<Probe>();
    auto& sw = *engine.find("switcher")->getComponent<Switcher>();
    sw.on = &earlier;
    frames(1);
    earlier.setEnabled(false);
    frames(1);
    EXPECT_EQ(earlier.updates, 1);
    EXPECT_EQ(sw.updates, 2);
    EXPECT_EQ(later.updates, 2);
    frames(1);
    EXPECT_EQ(earlier.updates, 2);
    EXPECT_EQ(sw.updates, 3);
    EXPECT_EQ(later.updates, 3);
}

// What getComponent found is remembered; adding, destroying or copying a component never leaves
// an answer that is no longer true.
TEST_F(LifecycleTest, ComponentLookupsFollowAddingAndDestroying) {
    Host& host = openWithHost();
    GameObject& o = host.gameObject();
    EXPECT_EQ(o.getComponent<Probe>(), nullptr);
    EXPECT_EQ(o.getComponent<QuietProbe>(), nullptr);
    Probe& first = o.addComponent<Probe>(&journal, "first");
    EXPECT_EQ(o.getComponent<Probe>(), &first);
    EXPECT_EQ(o.getComponent<QuietProbe>(), nullptr);
    auto& second = o.addComponent<QuietProbe>(&journal, "second");
    EXPECT_EQ(o.getComponent<Probe>(), &first);
    EXPECT_EQ(o.getComponent<QuietProbe>(), &second);
    // Destroyed at once, not at the end of the frame: the next one of the type answers.
    engine.destroy(first);
    EXPECT_EQ(o.getComponent<Probe>(), &second);
    frames(1);
    engine.destroy(second);
    EXPECT_EQ(o.getComponent<Probe>(), nullptr);
    EXPECT_EQ(o.getComponent<QuietProbe>(), nullptr);
    frames(1);
    Probe& third = o.addComponent<Probe>(&journal, "third");
    EXPECT_EQ(o.getComponent<Probe>(), &third);
    EXPECT_EQ(o.getComponent<Host>(), &host);
    // The whole object going takes its components with it.
    engine.destroy(o);
    frames(1);
    EXPECT_EQ(engine.find("host"), nullptr);
}

// Asks its own object for its own type as it is turned off and as it is destroyed.
class AsksWhenGone : public Cloneable<AsksWhenGone> {
  public:
    std::vector<const AsksWhenGone*>* seen = nullptr;

  protected:
    void onDisable() override { seen->push_back(gameObject().getComponent<AsksWhenGone>()); }
    void onDestroy() override { seen->push_back(gameObject().getComponent<AsksWhenGone>()); }
};

TEST_F(LifecycleTest, ALookupMadeWhileAComponentIsDestroyedDoesNotOutliveIt) {
    Host& host = openWithHost();
    GameObject& o = host.gameObject();
    std::vector<const AsksWhenGone*> seen;
    auto& asker = o.addComponent<AsksWhenGone>();
    asker.seen = &seen;
    frames(1);
    // Turned off it is still there; destroyed it is not, and nobody is told otherwise after.
    engine.destroy(asker);
    EXPECT_EQ(seen, (std::vector<const AsksWhenGone*>{&asker, nullptr}));
    EXPECT_EQ(o.getComponent<AsksWhenGone>(), nullptr);
    frames(1);
    EXPECT_EQ(o.getComponent<AsksWhenGone>(), nullptr);
}

// A dozen component types, more than an object remembers lookups of.
template <std::size_t N>
class Kind final : public Cloneable<Kind<N>> {};
constexpr std::size_t kKinds = 12;

template <std::size_t... I>
std::vector<std::size_t> kindsFound(const GameObject& o, std::index_sequence<I...>) {
    std::vector<std::size_t> found;
    ((o.getComponent<Kind<I>>() != nullptr ? found.push_back(I) : void()), ...);
    return found;
}

TEST_F(LifecycleTest, AnObjectAskedForMoreTypesThanItRemembersAnswersEveryOne) {
    Host& host = openWithHost();
    GameObject& o = host.gameObject();
    const auto all = std::make_index_sequence<kKinds>{};
    EXPECT_TRUE(kindsFound(o, all).empty());
    o.addComponent<Kind<3>>();
    auto& last = o.addComponent<Kind<kKinds - 1>>();
    EXPECT_EQ(kindsFound(o, all), (std::vector<std::size_t>{3, kKinds - 1}));
    EXPECT_EQ(kindsFound(o, all), (std::vector<std::size_t>{3, kKinds - 1})) << "asked again";
    engine.destroy(last);
    EXPECT_EQ(kindsFound(o, all), (std::vector<std::size_t>{3}));
}

// Enables other probes from its start, as a panel that opens its rows when it starts.
class StartEnabler : public Cloneable<StartEnabler> {
  public:
    std::vector<Probe*> enable;

  protected:
    void start() override {
        for (Probe* p : enable) {
            p->setEnabled(true);
        }
    }
};

// Starts go in the order of the components, as a walk over all of them would meet them: one
// enabled during the starts at a later place starts in the same frame, one at an earlier place
// in the next frame, and each starts once however often it was enabled.
TEST_F(LifecycleTest, ComponentsEnabledWhileOthersStartStartInTheirOrder) {
    open("Test", [this](Engine& e) {
        auto& earlier = e.createObject("earlier").addComponent<Probe>(&journal, "earlier");
        auto& enabler = e.createObject("enabler").addComponent<StartEnabler>();
        auto& later = e.createObject("later").addComponent<Probe>(&journal, "later");
        auto& last = e.createObject("last").addComponent<Probe>(&journal, "last");
        earlier.setEnabled(false);
        later.setEnabled(false);
        enabler.enable = {&last, &later, &earlier, &later};
    });
    journal.clear();
    frames(1);
    EXPECT_EQ(journal, (Journal{"later.enable", "earlier.enable", "later.start", "last.start",
                                "later.update", "last.update"}));
    journal.clear();
    frames(1);
    EXPECT_EQ(journal, (Journal{"earlier.start", "earlier.update"}));
}

// Notes each update by name; it may leave the frame's calls, and a waker brings it back.
class Resting : public Cloneable<Resting> {
  public:
    Resting(std::vector<std::string>* order, std::string name)
        : order_(order), name_(std::move(name)) {}
    void rest(bool on) { pauseUpdates(on); }

  protected:
    void update() override { order_->push_back(name_); }

  private:
    std::vector<std::string>* order_;
    std::string name_;
};

class Waker : public Cloneable<Waker> {
  public:
    Resting* wake = nullptr;

  protected:
    void update() override {
        if (wake != nullptr) {
            wake->rest(false);
        }
    }
};

// A paused component gets no update at all; resumed by one called before it, it is called in
// that same pass, by one called after it from the next pass on; either way at its own place.
TEST_F(LifecycleTest, APausedComponentIsLeftOutUntilItResumes) {
    for (const bool wakerFirst : {true, false}) {
        SCOPED_TRACE(wakerFirst ? "woken from before it" : "woken from after it");
        Engine e;
        Journal order;
        e.screens().registerScreen("Test", [&](Engine& en) {
            if (wakerFirst) {
                en.createObject("waker").addComponent<Waker>();
            }
            en.createObject("resting").addComponent<Resting>(&order, "resting");
            en.createObject("after").addComponent<Resting>(&order, "after");
            if (!wakerFirst) {
                en.createObject("waker").addComponent<Waker>();
            }
        });
        ASSERT_TRUE(e.openFirstScreen("Test"));
        auto& resting = *e.find("resting")->getComponent<Resting>();
        resting.rest(true);
        e.step(kFrame);
        e.step(kFrame);
        EXPECT_EQ(order, (Journal{"after", "after"}));
        order.clear();
        e.find("waker")->getComponent<Waker>()->wake = &resting;
        e.step(kFrame);
        EXPECT_EQ(order, (wakerFirst ? Journal{"resting", "after"} : Journal{"after"}));
        order.clear();
        e.step(kFrame);
        EXPECT_EQ(order, (Journal{"resting", "after"}));
    }
}

}  // namespace
}  // namespace th::test
