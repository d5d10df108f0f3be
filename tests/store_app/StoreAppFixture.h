// The game headless on a SQLite store in a data folder of its own, started and stopped as often
// as a test needs, and the store file read and edited between runs as an outside tool would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "backends/headless/HeadlessDriver.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/RecordingSoundPlayer.h"
#include "platform/ScriptedDeviceServices.h"
#include "services/TempFolder.h"
#include "services/store/SqliteSettingsStore.h"
#include "shell/ShellContext.h"

namespace th::test {

class StoreAppFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A run of the game: the store opened in the data folder, and the app on it.
    void start();
    // The run over: the app gone and the store closed.
    void stop();
    void openMenu();
    [[nodiscard]] std::string text(std::string_view name) const;

    // SQL on the store file while no run holds it.
    void edit(const std::string& sql) const;
    // The first column of the first row the query gives, as text; "" for none.
    [[nodiscard]] std::string query(const std::string& sql) const;
    [[nodiscard]] std::filesystem::path storeFile() const {
        return data / SqliteSettingsStore::fileName;
    }

    TempFolder folder;
    std::filesystem::path data;
    std::unique_ptr<SqliteSettingsStore> store;
    SeededRandom random{7};
    SeededRandom cosmetic{8};
    RecordingSoundPlayer sound;
    ScriptedDeviceServices device;
    // Made anew with every start, as an app makes its own.
    std::unique_ptr<ShellContext> shell;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessDriver> driver;
};

}  // namespace th::test
