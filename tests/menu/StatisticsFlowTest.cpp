// The statistics screen after real rounds: its counts against the score cards, its coin plot
// against the record of every coin movement.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "displays/LedgerTime.h"
#include "displays/ScoreHistory.h"
#include "displays/StatisticsPanel.h"
#include "players/AutoPlayer.h"
#include "profile/UserProfileManager.h"
#include "screens/menu/StatisticsPanelLayout.h"
#include "table/TableState.h"

namespace th::test {
namespace {

using Plot = StatisticsPanel::Plot;

// One round as its score card showed it.
struct CardRound {
    std::array<int, 3> scores{};  // seats 1, 2, 3
    int target = 0;               // the player's
    int stake = 0;
};

class StatisticsFlowTest : public AppFixture {
  protected:
    // Plays `rounds` rounds from the menu's Play, noting each score card, and leaves to the menu.
    std::vector<CardRound> playRounds(int rounds) {
        AutoPlayer::enabled = true;
        std::vector<CardRound> played;
        tap("Play");
        for (int r = 0; r < rounds; ++r) {
            EXPECT_TRUE(reach("Game"));
            EXPECT_TRUE(driver.runUntil([&] { return screen() == "Scorecard"; }, 900.0));
            EXPECT_TRUE(reach("Scorecard"));
            const int k = ScoreHistory::finishedRounds() - 1;
            played.push_back({{ScoreHistory::scoreOf(1, k), ScoreHistory::scoreOf(2, k),
                               ScoreHistory::scoreOf(3, k)},
                              ScoreHistory::trickThree.at(static_cast<std::size_t>(k)),
                              TableState::BetChips});
            tap(r + 1 < rounds ? "Next Round Button" : "Leave Button");
        }
        EXPECT_TRUE(reach("Menu"));
        return played;
    }

    StatisticsPanel& openStatistics() {
        tap(StatisticsPanelLayout::kOpenButton);
        driver.frame();
        return *engine.find(StatisticsPanelLayout::kRoot)->getComponent<StatisticsPanel>();
    }
};

// Whether the player won the round: the best score alone.
bool won(const CardRound& r) {
    return r.scores[2] > r.scores[0] && r.scores[2] > r.scores[1];
}

// What the player is paid at the round's end: three stakes for a win, the stake back for second
// place or a round every seat made, else nothing.
int payout(const CardRound& r) {
    const bool everyoneMade = r.scores[0] == 0 && r.scores[1] == 0 && r.scores[2] == 0;
    if (won(r)) {
        return 3 * r.stake;
    }
    return everyoneMade || r.scores[2] >= 0 ? r.stake : 0;
}

TEST_F(StatisticsFlowTest, FourRoundsShowInTheCountsAndTheCoinPlotIsTheLedger) {
    openMenu();
    const std::vector<CardRound> played = playRounds(4);
    ASSERT_EQ(played.size(), 4U);
    ASSERT_FALSE(HasFailure());
    StatisticsPanel& stats = openStatistics();
    ASSERT_TRUE(stats.isOpen());

    // The balance after every movement, worked out from the score cards alone.
    std::vector<float> balances{10000.0F};
    for (const CardRound& r : played) {
        balances.push_back(balances.back() - static_cast<float>(r.stake));
        if (const int paid = payout(r); paid > 0) {
            balances.push_back(balances.back() + static_cast<float>(paid));
        }
    }
    const std::vector<LedgerEntry> ledger = store.ledger(StatsPlots::kLedgerRows);
    ASSERT_EQ(ledger.size(), balances.size());
    EXPECT_EQ(stats.shown(Plot::Coins).values, balances);
    EXPECT_EQ(stats.shown(Plot::Coins).values.back(),
              static_cast<float>(UserProfileManager::Coins()));
    for (std::size_t i = 0; i < ledger.size(); ++i) {
        EXPECT_EQ(static_cast<float>(ledger[i].balance), balances[i]) << "movement " << i + 1;
    }
    const auto [low, high] = std::minmax_element(balances.begin(), balances.end());
    EXPECT_EQ(stats.plotLow[0]->text(), std::to_string(static_cast<int>(*low)));
    EXPECT_EQ(stats.plotHigh[0]->text(), std::to_string(static_cast<int>(*high)));
    // Under the plot's ends: when its first and its latest movement happened.
    // The app here has no local clock, so the times read as UTC.
    ASSERT_FALSE(engine.services().hasClock());
    const int offset = 0;
    EXPECT_FALSE(stats.coinsTo->text().empty());
    EXPECT_EQ(stats.coinsFrom->text(), LedgerTime::shortText(ledger.front().time, offset));
    EXPECT_EQ(stats.coinsTo->text(), LedgerTime::shortText(ledger.back().time, offset));
    EXPECT_EQ(stats.coinsCaption->text(),
              "Coin balance over the last " + std::to_string(balances.size()) + " movements");

    // Counts, streaks and the share of rounds won, from the same score cards.
    std::vector<float> share;
    int wins = 0;
    int streak = 0;
    int best = 0;
    std::array<int, 3> held{};
    std::array<int, 3> made{};
    for (const CardRound& r : played) {
        wins += won(r) ? 1 : 0;
        streak = won(r) ? streak + 1 : 0;
        best = std::max(best, streak);
        share.push_back(static_cast<float>(wins) / static_cast<float>(share.size() + 1));
        // The screen lists the targets 5, 3, 2.
        const std::size_t t = r.target == 5 ? 0 : r.target == 3 ? 1 : 2;
        ++held.at(t);
        made.at(t) += r.scores[2] >= 0 ? 1 : 0;
    }
    EXPECT_EQ(stats.rounds->text(), "4");
    EXPECT_EQ(stats.roundsNote->text(), std::to_string(wins) + " won");
    EXPECT_EQ(stats.streak->text(), std::to_string(best));
    EXPECT_EQ(stats.streakNote->text(), "now " + std::to_string(streak));
    EXPECT_EQ(stats.share->text(), StatisticsPanel::percent(wins, 4));
    EXPECT_EQ(stats.shown(Plot::WinShare).values, share);
    for (std::size_t t = 0; t < 3; ++t) {
        EXPECT_NE(stats.targets.at(t)->text().find("made " + std::to_string(made.at(t)) + " of " +
                                                   std::to_string(held.at(t))),
                  std::string::npos)
            << stats.targets.at(t)->text();
    }

    // The first three rounds were a game; the fourth began the next.
    std::array<int, 3> totals{};
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t s = 0; s < 3; ++s) {
            totals.at(s) += played.at(r).scores.at(s);
        }
    }
    const bool gameWon = totals[2] > totals[0] && totals[2] > totals[1];
    EXPECT_EQ(stats.games->text(), "1");
    EXPECT_EQ(stats.gamesNote->text(), gameWon ? "1 won" : "0 won");
}

TEST_F(StatisticsFlowTest, ANewPlayerSeesEmptyPlotsThatSaySo) {
    openMenu();
    StatisticsPanel& stats = openStatistics();
    ASSERT_TRUE(stats.isOpen());
    EXPECT_EQ(stats.rounds->text(), "0");
    EXPECT_TRUE(stats.shown(Plot::WinShare).values.empty());
    EXPECT_EQ(stats.plotEmpty[1]->text(), "No rounds played yet");
    // The first launch's coins are the ledger's first movement.
    EXPECT_EQ(stats.shown(Plot::Coins).values, std::vector<float>{10000.0F});
    tap(StatisticsPanelLayout::kCloseButton);
    EXPECT_FALSE(stats.isOpen());
}

}  // namespace
}  // namespace th::test
