// A screen with only a profile and a fortune wheel, on a memory store and a settable clock.
#pragma once

#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Random.h"
#include "profile/UserProfileManager.h"
#include "rewards/FortuneWheelManager.h"

namespace th::test {

// 24 December 2026, 10:00 in a zone one hour ahead of UTC.
inline LocalDateTime christmasEve(int hour = 10) {
    return {2026, 12, 24, hour, 0, 0, 0, 60};
}

// The wheel pointer is null until open() and refers to a new object after each reopen(), so tests
// must read it afresh. The store, random source, clock and run state are declared before the
// engine that borrows them and stay the same across screens.
class WheelFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 30.0;

    // The profile manager keeps state for the whole class, so what an earlier test left is cleared
    // before this test's store is bound. The screen is only registered here; its objects are made
    // when it is opened.
    WheelFixture() {
        Log::setEnabled(false);
        Log::startCapture();
        UserProfileManager::resetClassState();
        UserProfileManager::bindStore(store);
        Services& services = engine->services();
        services.setSettings(store);
        services.setRandom(random);
        services.setClock(clock);
        engine->screens().registerScreen("Wheel", [this](Engine& e) { build(e); });
    }
    ~WheelFixture() override {
        // The engine goes first, while the store is still bound and the log still captured,
        // because closing a screen in mid-spin can pay a prize. Only then is the class state
        // cleared, so the next test does not inherit this store.
        engine.reset();
        UserProfileManager::resetClassState();
        Log::stopCapture();
        Log::setEnabled(true);
    }

    void open() {
        ASSERT_TRUE(engine->openFirstScreen("Wheel"));
        engine->step(kFrame);
    }
    // Leaves the screen for a fresh copy of it (the menu opened again).
    void reopen() {
        engine->screens().loadScreen("Wheel");
        engine->step(kFrame);
        engine->step(kFrame);
    }
    void run(double seconds, double frame = kFrame) {
        // Time is rounded up to whole frames: 0.25 seconds at 30 a second runs 8. The small margin
        // keeps rounding in the summed time from adding a frame when the length is an exact
        // multiple.
        for (double t = 0.0; t < seconds - 1e-9; t += frame) {
            engine->step(frame);
        }
    }
    [[nodiscard]] int coins() { return store.getInt("coins"); }
    [[nodiscard]] bool canSpin() const { return wheel->TurnButton->interactable(); }
    [[nodiscard]] std::string counter() const { return wheel->RewardedCoinText->text(); }

    MemorySettingsStore store;
    SeededRandom random{7};
    FixedLocalClock clock{christmasEve()};
    ComponentSlot<UserProfileManager> profile;
    FortuneWheelRun wheelRun;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    FortuneWheelManager* wheel = nullptr;

  private:
    void build(Engine& e) {
        // The profile is made before the wheel because the wheel is given a pointer to it, and
        // both must be in place before the first frame.
        auto& shown = e.createObject("Profile").addComponent<UserProfileManager>(profile);
        wheel = &e.createObject("Wheel").addComponent<FortuneWheelManager>(wheelRun);
        wheel->profile = &shown;
        wheel->SpinnerCanvas = &e.createObject("Panel");
        wheel->Circle = &e.createObject("Face", wheel->SpinnerCanvas);
        wheel->TurnButton = &e.createObject("Turn", wheel->SpinnerCanvas).addComponent<Button>();
        wheel->RewardedCoinText =
            &e.createObject("Prize", wheel->SpinnerCanvas).addComponent<Label>();
    }
};

}  // namespace th::test
