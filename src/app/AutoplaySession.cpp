// The unattended run: wait for each score card, tap on to the next round, stop when coins run out.
#include "app/AutoplaySession.h"

#include "backends/headless/HeadlessDriver.h"
#include "platform/Engine.h"
#include "profile/UserProfileManager.h"
#include "screens/GameScreen.h"
#include "table/GameData.h"

namespace th {
namespace {

constexpr const char* kScoreCard = "Scorecard";

void fillTotals(AutoplayReport& report) {
    report.coins = UserProfileManager::Coins();
    report.matches = UserProfileManager::TotalMatches();
    report.wins = UserProfileManager::MatchWin();
    report.coinsWon = UserProfileManager::WinCoin();
}

}  // namespace

bool AutoplaySession::waitForScreen(HeadlessDriver& driver, const char* name) {
    Engine& engine = driver.engine();
    return driver.runUntil(
        [&engine, name] {
            return engine.screens().currentName() == name && !engine.screens().loadPending();
        },
        kRoundLimitSeconds);
}

AutoplayReport AutoplaySession::run(HeadlessDriver& driver, int rounds) {
    AutoplayReport report;
    while (report.rounds < rounds) {
        if (!waitForScreen(driver, kScoreCard)) {
            report.failed = true;
            report.stopped =
                "round " + std::to_string(report.rounds + 1) + " did not reach the score card";
            break;
        }
        ++report.rounds;
        if (report.rounds == rounds) {
            break;
        }
        const int coins = UserProfileManager::Coins();
        if (coins < GameData::BetChips) {
            report.stopped = "stopped after " + std::to_string(report.rounds) +
                             " rounds: " + std::to_string(coins) +
                             " coins do not cover the stake of " +
                             std::to_string(GameData::BetChips);
            break;
        }
        if (const DriverResult tapped = driver.tap(kNextRoundButton); !tapped) {
            report.failed = true;
            report.stopped = "could not go on to the next round: " + tapped.error;
            break;
        }
        if (!waitForScreen(driver, GameScreen::kName)) {
            report.failed = true;
            report.stopped = "the next table did not open";
            break;
        }
    }
    fillTotals(report);
    return report;
}

std::string AutoplaySession::summary(const AutoplayReport& report) {
    return "rounds " + std::to_string(report.rounds) + ", coins " + std::to_string(report.coins) +
           ", matches " + std::to_string(report.matches) + ", wins " + std::to_string(report.wins) +
           ", coins won " + std::to_string(report.coinsWon);
}

}  // namespace th
