// A headless app on the table screen with an in-memory store, seeded dice and recorded sounds.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/HeadlessDriver.h"
#include "platform/Engine.h"
#include "platform/LocalClock.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Random.h"
#include "platform/RecordingSoundPlayer.h"
#include "shell/ShellContext.h"

namespace th {

class Bot;
class CardModel;
class CardSwap;
class Dealer;
class ExpertTable;
class GameData;
class User;

class TableFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the table as the app's first screen.
    void openTable();
    // A previous round of this game on the score card, so the next table carries its scores.
    static void recordRound(const std::array<int, 3>& targets, const std::array<int, 3>& scores);
    // The targets the next table will have: the ones it rotates from are set.
    static void nextTargets(const std::array<int, 3>& targets);

    [[nodiscard]] std::string label(const std::string& name) const;
    // Frames until the predicate holds; fails the test (and returns false) after the limit.
    bool runUntil(const std::function<bool()>& done, double limitSeconds, const std::string& what);
    [[nodiscard]] bool playersTurn() const;
    [[nodiscard]] GameData& table() const;
    [[nodiscard]] User& user() const;
    // The parts of the table open now; null when no table is open.
    [[nodiscard]] GameData* tableNow() const;
    [[nodiscard]] User* userNow() const;
    [[nodiscard]] Dealer* dealerNow() const;
    [[nodiscard]] CardSwap* swapNow() const;
    [[nodiscard]] ExpertTable* expertNow() const;
    [[nodiscard]] CardModel* cardsNow() const;
    [[nodiscard]] Bot* bot(int seat) const;
    [[nodiscard]] int soundsPlayed(int cue) const;
    // The texts of the toasts up on the screen.
    [[nodiscard]] std::vector<std::string> toasts() const;

    MemorySettingsStore store;
    SeededRandom random{7};
    SeededRandom cosmetic{11};
    RecordingSoundPlayer sound;
    SystemLocalClock clock;
    ShellContext shell;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessDriver> driver;
};

}  // namespace th
