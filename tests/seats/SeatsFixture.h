// A small table scene for the seats: the controller held still, the dealer, pictures, motion, the
// three seats and both panels, built by the seats' own layouts on a headless engine.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/HeadlessDriver.h"
#include "cards/CardValue.h"
#include "platform/Engine.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Random.h"
#include "platform/RecordingSoundPlayer.h"
#include "shell/ShellContext.h"

namespace th {

class Bot;
class CardSwap;
class Dealer;
class GameData;
class PlayersContext;
class TrumpSelection;
class User;

class SeatsFixture : public ::testing::Test {
  protected:
    static constexpr const char* kOpponentOne = "Ada Lovelace";
    static constexpr const char* kOpponentTwo = "Alan Turing";

    void SetUp() override;
    void TearDown() override;

    // Opens (or re-opens, as a new round would) the scene; the round sequence never runs by
    // itself, so each test drives the step it is about.
    void openTable();
    // Extra objects a test wants on the scene, added by the builder before the scene wakes.
    std::function<void(Engine&, GameObject& controller)> extraBuild;

    [[nodiscard]] GameData& table() const;
    [[nodiscard]] User& user() const;
    [[nodiscard]] Bot& bot(int seat) const;
    [[nodiscard]] TrumpSelection& trump() const;
    [[nodiscard]] CardSwap& swap() const;
    [[nodiscard]] Dealer& dealer() const;

    // The seat's hand, as it holds it, without the deal's flights.
    void giveUser(const std::vector<CardValue>& cards) const;
    void giveBot(int seat, const std::vector<CardValue>& cards) const;
    // The next cards the dealer deals, in order.
    void stackDeck(const std::vector<CardValue>& cards) const;
    // A new table with these targets whose first five cards each have been dealt from a deck
    // that starts with `deck`.
    void dealFive(std::array<int, 3> targets, const std::vector<CardValue>& deck);
    [[nodiscard]] int cardsHeld(int seat) const;
    [[nodiscard]] bool everySeatHolds(int n) const;
    // Cards the player's hand row shows in slots from..to.
    [[nodiscard]] std::vector<CardValue> shownSlots(int from, int to) const;
    [[nodiscard]] std::vector<CardValue> botCards(int seat) const;
    [[nodiscard]] std::string label(const std::string& name) const;
    [[nodiscard]] bool shown(const std::string& name) const;
    [[nodiscard]] int soundsPlayed(int cue) const;
    // Frames until done holds; a failure names what never happened.
    bool runUntil(const std::function<bool()>& done, double limitSeconds, const std::string& what);
    // Seeds an achievement's progress record so that its moves can be seen.
    void seedAchievement(int id);
    [[nodiscard]] int achievementProgress(int id);

    MemorySettingsStore store;
    SeededRandom random{5};
    SeededRandom cosmetic{9};
    RecordingSoundPlayer sound;
    ShellContext shell;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessDriver> driver;
    // The context of the table last opened, made by the scene's builder as the game screen does.
    std::shared_ptr<PlayersContext> players;
};

}  // namespace th
