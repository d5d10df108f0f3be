// The unattended run: wait for each score card, tap on to the next round, stop when coins run out
// or progress can no longer be saved.
#include "app/AutoplaySession.h"

#include <array>

#include "backends/headless/HeadlessDriver.h"
#include "displays/ScoreHistory.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "profile/UserProfileManager.h"
#include "screens/GameScreen.h"
#include "screens/MenuScreen.h"
#include "shell/HouseAdViews.h"
#include "shell/MenuBehavior.h"
#include "table/GameData.h"

namespace th {
namespace {

// Plays the game from outside: it waits for screens by name, taps the score card's button and
// reads results back from the static profile and score history. run alternates two waits, one for
// the score card and one for the next table, and a wait also ends when the store has failed or the
// menu stands with no load pending. Round counts grow as cards appear, while the profile's totals
// are read once at the end, after a failed run too.
constexpr const char* kScoreCard = "Scorecard";

void fillTotals(AutoplayReport& report) {
    report.coins = UserProfileManager::Coins();
    report.matches = UserProfileManager::TotalMatches();
    report.wins = UserProfileManager::MatchWin();
    report.coinsWon = UserProfileManager::WinCoin();
}

bool storeFailed() {
    return UserProfileManager::store().lastFailure().kind != StoreFailure::None;
}

std::string storeFailure() {
    const StoreFailureReport& failure = UserProfileManager::store().lastFailure();
    return "progress cannot be saved: " + std::string(SettingsStore::reasonText(failure.kind)) +
           " (" + failure.action + ": " + failure.detail + ")";
}

// The menu turned Play down and stays: there is no table to wait for.
bool refusedOnMenu(Engine& engine) {
    return engine.screens().currentName() == MenuScreen::kName && !engine.screens().loadPending();
}

}  // namespace

// Once the wait is over, the reasons are tested in a fixed order. A store failure comes first and
// wins even if the screen has arrived, so run does not count a round whose progress could not be
// saved.
AutoplaySession::Wait AutoplaySession::waitForScreen(HeadlessDriver& driver, const char* name) {
    Engine& engine = driver.engine();
    // The name alone is not enough: while a load is pending, the screen named here is about to be
    // replaced.
    const auto arrived = [&engine, name] {
        return engine.screens().currentName() == name && !engine.screens().loadPending();
    };
    driver.runUntilPaced([&] { return arrived() || storeFailed() || refusedOnMenu(engine); },
                         kRoundLimitSeconds);
    if (storeFailed()) {
        return Wait::StoreFailed;
    }
    if (arrived()) {
        return Wait::Arrived;
    }
    return refusedOnMenu(engine) ? Wait::RefusedOnMenu : Wait::TimedOut;
}

std::string AutoplaySession::notStarted(int round) {
    return "round " + std::to_string(round) + " could not start: the menu asks for more than " +
           std::to_string(MenuBehavior::kMinimumCoins) + " coins and the player has " +
           std::to_string(UserProfileManager::Coins());
}

void AutoplaySession::countRound(AutoplayReport& report) {
    // Rounds are indexed from 0, so the newest finished one is the count less one; with none
    // finished there is nothing to count.
    const int k = ScoreHistory::finishedRounds() - 1;
    if (k < 0) {
        return;
    }
    // Seats 1 to 3 land at indexes 0 to 2, so the player's seat 3 is scores[2].
    const std::array<int, 3> scores{ScoreHistory::scoreOf(1, k), ScoreHistory::scoreOf(2, k),
                                    ScoreHistory::scoreOf(3, k)};
    const int winner = TableState::roundWinner(scores);
    report.roundsWon += winner == 3 ? 1 : 0;
    // A winner of 0 counts as a second place by itself; otherwise another seat must have won and
    // the player's score must not be negative. If seat 2 wins with scores -2, 3 and 1,
    // secondPlaces and targetsMade both rise by one and roundsWon stays.
    report.secondPlaces += winner != 3 && (winner == 0 || scores[2] >= 0) ? 1 : 0;
    report.targetsMade += scores[2] >= 0 ? 1 : 0;
}

AutoplayReport AutoplaySession::run(HeadlessDriver& driver, int rounds) {
    AutoplayReport report;
    const auto stop = [&report](std::string why) {
        report.failed = true;
        report.stopped = std::move(why);
    };
    while (report.rounds < rounds) {
        const Wait table = waitForScreen(driver, kScoreCard);
        if (table != Wait::Arrived) {
            // The counter rises only after the card is reached, so the round that got stuck is the
            // counter plus one.
            stop(table == Wait::StoreFailed     ? storeFailure()
                 : table == Wait::RefusedOnMenu ? notStarted(report.rounds + 1)
                                                : "round " + std::to_string(report.rounds + 1) +
                                                      " did not reach the score card");
            break;
        }
        ++report.rounds;
        countRound(report);
        // Leaving here keeps the last round from going on to the coin check, the advert and the
        // tap, so no extra round is begun.
        if (report.rounds == rounds) {
            break;
        }
        const int coins = UserProfileManager::Coins();
        // Running out of coins fills in the reason but leaves failed false: it is an expected end,
        // unlike the stops made through the lambda.
        if (coins < GameData::BetChips) {
            report.stopped = "stopped after " + std::to_string(report.rounds) +
                             " rounds: " + std::to_string(coins) +
                             " coins do not cover the stake of " +
                             std::to_string(GameData::BetChips);
            break;
        }
        // The condition does the closing itself: it is tried again as game time passes until it
        // reports success or the limit runs out.
        if (!driver.runUntilPaced(
                [&driver] { return HouseAdViews::closeRoundAdvert(driver.engine()); },
                kAdvertLimitSeconds)) {
            stop("the round's advert could not be closed");
            break;
        }
        if (const DriverResult tapped = driver.tap(kNextRoundButton); !tapped) {
            stop("could not go on to the next round: " + tapped.error);
            break;
        }
        const Wait next = waitForScreen(driver, GameScreen::kName);
        if (next != Wait::Arrived) {
            stop(next == Wait::StoreFailed ? storeFailure() : "the next table did not open");
            break;
        }
    }
    // A failure at the last round's end is still a failure.
    if (!report.failed && storeFailed()) {
        stop(storeFailure());
    }
    fillTotals(report);
    return report;
}

std::string AutoplaySession::summary(const AutoplayReport& report) {
    return "rounds " + std::to_string(report.rounds) + ", coins " + std::to_string(report.coins) +
           ", matches " + std::to_string(report.matches) + ", wins " + std::to_string(report.wins) +
           ", coins won " + std::to_string(report.coinsWon) + ", rounds won " +
           std::to_string(report.roundsWon) + ", second places " +
           std::to_string(report.secondPlaces) + ", targets made " +
           std::to_string(report.targetsMade);
}

}  // namespace th
