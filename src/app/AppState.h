// Every module's class-wide state back to a fresh start, and the screens of the app.
#pragma once

#include <array>
#include <string_view>

namespace th {

class Engine;
class SettingsStore;
struct ShellContext;

class AppState {
  public:
    // What an app starts with: fresh table, history, opponents, shell and profile state, the
    // profile bound to the store, and a record for every achievement and quest that has none.
    static void reset(SettingsStore& store);
    // The menu, the table and the score card, the toast's template and the notice of a failed
    // save; the menu opens first. The shell's context outlives the engine.
    static void registerScreens(Engine& engine, ShellContext& shell);
    static constexpr const char* kFirstScreen = "Menu";
    // Every screen --screen may open: these and the demo screen the app adds.
    static constexpr std::array<std::string_view, 4> kScreenNames = {"Menu", "Game", "Scorecard",
                                                                     "Demo"};
};

}  // namespace th
