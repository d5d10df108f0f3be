// A bare engine with an in-memory store and recorded sound, for the shell's component tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Picture.h"
#include "platform/RecordingSoundPlayer.h"
#include "profile/UserProfileManager.h"
#include "shell/ShellContext.h"
#include "shell/ShellState.h"

namespace th {

// Gives each shell test an engine wired to an in-memory store and a recording sound player, with
// the log captured. State shared between tests is reset before and after each one, so none leaks
// into the next.
class ShellFixture : public ::testing::Test {
  protected:
    ShellFixture() {
        resetShellState();
        UserProfileManager::resetClassState();
        UserProfileManager::bindStore(store);
        engine.services().setSettings(store);
        engine.services().setSound(sound);
        Log::startCapture();
    }
    ~ShellFixture() override {
        Log::stopCapture();
        UserProfileManager::resetClassState();
        resetShellState();
    }

    void frames(int n, double seconds = 1.0 / 30.0) {
        for (int i = 0; i < n; ++i) {
            engine.step(seconds);
        }
    }

    // Each call makes a separate object, even for a repeated name.
    static PictureRef picture(const char* name) { return std::make_shared<Picture>(1, 1, name); }

    MemorySettingsStore store;
    RecordingSoundPlayer sound;
    ShellContext shell;
    // Declared last so that it is destroyed first, while the store, sound and shell used by it and
    // its components still exist.
    Engine engine;
};

}  // namespace th
