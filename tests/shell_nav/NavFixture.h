// An engine with a memory store, the toast template, a scripted device and named test screens.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "common/SceneCounts.h"
#include "displays/ScoreHistory.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingSoundPlayer.h"
#include "platform/ScriptedDeviceServices.h"
#include "profile/CustomeTableManager.h"
#include "profile/UserProfileManager.h"
#include "shell/MessageTemplate.h"
#include "shell/SceneController.h"
#include "shell/ShellContext.h"
#include "shell/ShellState.h"
#include "shell/Toast.h"
#include "table/TableState.h"

namespace th::test {

// Gives navigation tests an engine with in-memory settings, recorded sound and a scripted device,
// and moves it on in fixed frames. State kept in class statics is reset both before and after a
// test, so nothing leaks into the next one. A test registers its screens, opens one, then runs
// frames and counts the labels shown or lines logged.
class NavFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 30.0;

    NavFixture() {
        resetShellState();
        TableState::resetClassState();
        ScoreHistory::resetClassState();
        UserProfileManager::resetClassState();
        // The profile and the engine's settings use the same store, so a value written through
        // either is there for the other.
        UserProfileManager::bindStore(store);
        engine.services().setSettings(store);
        engine.services().setSound(sound);
        engine.services().setDevice(device);
        // Passes the device's quit on to the engine, so a test can check both the request count
        // and engine.quitRequested().
        device.setOnQuit([this] { engine.requestQuit(); });
        addMessageTemplate(engine.resources());
        Log::startCapture();
    }
    ~NavFixture() override {
        Log::stopCapture();
        // A SceneController switches logging off when it sets up the run; the switch is static, so
        // it is turned on again for the next test.
        Log::setEnabled(true);
        UserProfileManager::resetClassState();
        TableState::resetClassState();
        ScoreHistory::resetClassState();
        resetShellState();
    }

    void screen(
        const std::string& name, std::function<void(Engine&)> build = [](Engine&) {}) {
        engine.screens().registerScreen(name, std::move(build));
    }
    // A failed ASSERT_TRUE leaves only this helper: the failure is recorded, but the calling test
    // carries on.
    void open(const std::string& name) { ASSERT_TRUE(engine.openFirstScreen(name)); }

    // The private table wired as the menu wires it: its choice goes to the table, its refusals
    // show as toasts.
    static void wirePrivateTable(Engine& engine, CustomeTableManager& table) {
        table.handToTable = [](int stake, std::optional<int> rounds) {
            TableState::BetChips = stake;
            // With no number of rounds given, the round already set stays as it is.
            if (rounds) {
                TableState::Round = *rounds;
            }
        };
        table.showToast = [&engine](const std::string& text) {
            Toast::ShowToast(engine, text, Toast::POSITION::BOTTOM, Toast::LENGTH::MEDIUM);
        };
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.step(kFrame);
        }
    }
    // Adding 0.5 rounds to the nearest whole frame, so a quotient just under 3 for 0.1 seconds
    // still gives 3 frames.
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

    // Labels on screen showing exactly this text (toasts included).
    [[nodiscard]] int shown(std::string_view text) const {
        return SceneCounts::labelsShowing(engine, text);
    }
    [[nodiscard]] static int logged(std::string_view fragment) {
        return SceneCounts::loggedLines(fragment);
    }

    // Declared before the engine that uses them: members are destroyed in reverse order, so the
    // engine goes while these still exist.
    MemorySettingsStore store;
    RecordingSoundPlayer sound;
    ScriptedDeviceServices device;
    ShellContext shell;
    Engine engine;
};

}  // namespace th::test
