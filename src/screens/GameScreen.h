// The "Game" screen: the card table for one round.
#pragma once

namespace th {

class Engine;
struct ShellContext;

class GameScreen {
  public:
    static constexpr const char* kName = "Game";
    static constexpr const char* kCardTemplate = "Table Card";
    static constexpr const char* kChipTemplate = "Chip Stack";

    // Registers the screen and the card and chip templates it copies.
    static void registerScreen(Engine& engine, ShellContext& shell);
    // Builds every object of the table; its components wake once it is done.
    static void build(Engine& engine, ShellContext& shell);
};

}  // namespace th
