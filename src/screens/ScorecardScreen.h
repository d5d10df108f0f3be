// The "Scorecard" screen between rounds: the rounds so far, the totals and two big buttons.
#pragma once

namespace th {

class Engine;

// Registered by the app: engine.screens().registerScreen("Scorecard", buildScorecardScreen).
void buildScorecardScreen(Engine& engine);

}  // namespace th
