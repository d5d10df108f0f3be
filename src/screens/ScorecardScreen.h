// The "Scorecard" screen between rounds: the rounds so far, the totals and two big buttons.
#pragma once

namespace th {

class Engine;
struct ShellContext;

// Registered by the app with the shell's context it hands the screen's adverts.
void buildScorecardScreen(Engine& engine, ShellContext& shell);

}  // namespace th
