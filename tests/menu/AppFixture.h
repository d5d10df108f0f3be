// The whole app headless: its screens and class-wide state, a memory store and a scripted device.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/AppState.h"
#include "backends/headless/HeadlessDriver.h"
#include "common/OpenTable.h"
#include "common/SceneCounts.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Random.h"
#include "platform/RecordingSoundPlayer.h"
#include "platform/ScriptedDeviceServices.h"
#include "screens/MenuScreen.h"
#include "shell/ShellContext.h"

namespace th::test {

class AppFixture : public ::testing::Test {
  protected:
    AppFixture() {
        AppState::reset(store);
        Services& services = engine.services();
        services.setSettings(store);
        services.setRandom(random);
        services.setCosmeticRandom(cosmetic);
        services.setSound(sound);
        services.setDevice(device);
        device.setOnQuit([this] { engine.requestQuit(); });
        AppState::registerScreens(engine, shell);
        driver.captureLog();
    }
    ~AppFixture() override {
        Log::stopCapture();
        Log::setEnabled(true);
    }

    void openMenu() {
        ASSERT_TRUE(engine.openFirstScreen(MenuScreen::kName));
        driver.frame();
    }
    // Taps and fails the test, saying why, when the tap is refused.
    void tap(std::string_view name) {
        const DriverResult result = driver.tap(name);
        ASSERT_TRUE(result.ok) << result.error;
    }
    [[nodiscard]] std::string text(std::string_view name) const {
        return driver.labelText(name).value_or("<no label " + std::string(name) + ">");
    }
    [[nodiscard]] bool shown(std::string_view name) const {
        return driver.isActive(name).value_or(false);
    }
    [[nodiscard]] std::string screen() { return engine.screens().currentName(); }
    // Frames until the named screen is open and its loading screen is gone.
    [[nodiscard]] bool reach(const std::string& name) {
        return driver.runUntil(
            [&] { return screen() == name && !shown("SceneController/LoadingScreen"); }, 5.0);
    }
    [[nodiscard]] int toasts(std::string_view message) const {
        return SceneCounts::labelsShowing(engine, message);
    }
    [[nodiscard]] static int logged(std::string_view fragment) {
        return SceneCounts::loggedLines(fragment);
    }
    // The parts of the table open now; null when no table is open.
    [[nodiscard]] GameData* tableNow() const { return tableOn(engine); }
    [[nodiscard]] User* userNow() const { return userOn(engine); }
    [[nodiscard]] Dealer* dealerNow() const { return dealerOn(engine); }
    [[nodiscard]] ExpertTable* expertNow() const { return expertOn(engine); }
    [[nodiscard]] CardModel* cardsNow() const { return cardsOn(engine); }

    MemorySettingsStore store;
    SeededRandom random{7};
    SeededRandom cosmetic{8};
    RecordingSoundPlayer sound;
    ScriptedDeviceServices device;
    ShellContext shell;
    // Declared after the services it is given, so it is destroyed before them.
    Engine engine;
    HeadlessDriver driver{engine};
};

}  // namespace th::test
