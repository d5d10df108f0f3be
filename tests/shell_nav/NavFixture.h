// An engine with a memory store, the toast template, a scripted device and named test screens.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "displays/ScoreHistory.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingSoundPlayer.h"
#include "platform/ScriptedDeviceServices.h"
#include "profile/UserProfileManager.h"
#include "shell/MessageTemplate.h"
#include "shell/SceneController.h"
#include "shell/ShellState.h"
#include "table/TableState.h"

namespace th::test {

class NavFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 30.0;

    NavFixture() {
        resetShellState();
        SceneController::resetClassState();
        TableState::resetClassState();
        ScoreHistory::resetClassState();
        UserProfileManager::resetClassState();
        UserProfileManager::bindStore(store);
        engine.services().setSettings(store);
        engine.services().setSound(sound);
        engine.services().setDevice(device);
        device.setOnQuit([this] { engine.requestQuit(); });
        addMessageTemplate(engine.resources());
        Log::startCapture();
    }
    ~NavFixture() override {
        Log::stopCapture();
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
    void open(const std::string& name) { ASSERT_TRUE(engine.openFirstScreen(name)); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.step(kFrame);
        }
    }
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

    // Labels on screen showing exactly this text (toasts included).
    [[nodiscard]] int shown(std::string_view text) const {
        int count = 0;
        engine.scene().forEach(
            [&](GameObject& o) {
                if (auto* label = o.getComponent<Label>();
                    label != nullptr && label->text() == text) {
                    ++count;
                }
            },
            false);
        return count;
    }
    [[nodiscard]] static int logged(std::string_view fragment) {
        int count = 0;
        for (const auto& line : Log::captured()) {
            count += line.find(fragment) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    MemorySettingsStore store;
    RecordingSoundPlayer sound;
    ScriptedDeviceServices device;
    Engine engine;
};

}  // namespace th::test
