// Filling the statistics screen from the stored statistics and the coin ledger.
#include "displays/StatisticsPanel.h"

#include <cmath>

#include "displays/LedgerTime.h"
#include "platform/GameObject.h"
#include "platform/IfPresent.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/LocalClock.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "profile/PlayerStats.h"

namespace th {
namespace {

// Fills the statistics screen from two sources, the stored PlayerStats and the most recent rows of
// the coin ledger. Opening the panel runs refresh, which reads both anew, writes the figures and
// hands each plot's series to showPlot. Nothing here follows later changes: the figures stand
// until the next refresh.
std::string won(int count) {
    return std::to_string(count) + " won";
}

// Rounds to the nearest integer, halves away from zero, so 2.5 becomes 3.
std::string whole(float value) {
    return std::to_string(static_cast<long long>(std::lround(value)));
}

}  // namespace

// With nothing to divide by, a dash stands in for the share, so "none played" differs from "0%".
// Otherwise the result is rounded: 2 of 3 gives 67%.
std::string StatisticsPanel::percent(int part, int whole) {
    if (whole <= 0) {
        return "\u2013";
    }
    const long long p = std::llround(100.0 * static_cast<double>(part) / whole);
    return std::to_string(p) + "%";
}

void StatisticsPanel::start() {
    // Covers a panel the layout leaves switched on, which would otherwise show unfilled labels
    // until open() is called.
    if (panel != nullptr && panel->activeSelf()) {
        refresh();
    }
}

void StatisticsPanel::open() {
    // Filled before it is activated, so the panel does not appear with old figures.
    refresh();
    if (panel != nullptr) {
        panel->setActive(true);
    }
}

void StatisticsPanel::close() {
    if (panel != nullptr) {
        panel->setActive(false);
    }
}

bool StatisticsPanel::isOpen() const {
    // Unlike the test in start(), this also needs the panel's parents to be active.
    return panel != nullptr && panel->activeInHierarchy();
}

void StatisticsPanel::refresh() {
    SettingsStore& store = services().settings();
    const PlayerStats stats = PlayerStats::load(store);
    setTextIfPresent(rounds, std::to_string(stats.rounds));
    setTextIfPresent(roundsNote, won(stats.roundsWon));
    setTextIfPresent(games, std::to_string(stats.games));
    setTextIfPresent(gamesNote, won(stats.gamesWon));
    setTextIfPresent(streak, std::to_string(stats.bestStreak));
    setTextIfPresent(streakNote, "now " + std::to_string(stats.streak));
    setTextIfPresent(share, percent(stats.roundsWon, stats.rounds));
    // The labels, kTargets, made and held run in parallel, so index i must mean the same target in
    // all four.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        setTextIfPresent(targets[i], "Target " + std::to_string(PlayerStats::kTargets[i]) +
                                         ":  made " + std::to_string(stats.made[i]) + " of " +
                                         std::to_string(stats.held[i]) + "   \u00b7   " +
                                         percent(stats.made[i], stats.held[i]));
    }
    const std::vector<LedgerEntry> ledger = store.ledger(StatsPlots::kLedgerRows);
    showPlot(Plot::Coins, StatsPlots::coinBalance(ledger), "No coins have moved yet");
    // Counts the rows actually returned, which may be fewer than kLedgerRows.
    setTextIfPresent(coinsCaption, "Coin balance over the last " + std::to_string(ledger.size()) +
                                       (ledger.size() == 1 ? " movement" : " movements"));
    // Without a local clock the times read as UTC.
    const int offset = services().hasClock() ? services().clock().now().offsetMinutes : 0;
    // The ends of the time axis come from the first and last ledger rows; the check for an empty
    // ledger must stay, since front() and back() need at least one row.
    setTextIfPresent(coinsFrom,
                     ledger.empty() ? "" : LedgerTime::shortText(ledger.front().time, offset));
    setTextIfPresent(coinsTo,
                     ledger.empty() ? "" : LedgerTime::shortText(ledger.back().time, offset));
    showPlot(Plot::WinShare, StatsPlots::roundWinShare(stats), "No rounds played yet");
    setTextIfPresent(shareCaption, "Share of rounds won over the last " +
                                       std::to_string(stats.recent.size()) +
                                       (stats.recent.size() == 1 ? " round" : " rounds"));
}

void StatisticsPanel::showPlot(Plot plot, StatsPlots::Series series, const std::string& empty) {
    const auto i = static_cast<std::size_t>(plot);
    // Taken before the series is moved away at the end, because the labels below depend on it.
    const bool none = series.values.empty();
    // The painter is called for an empty series too, so a plot drawn earlier is replaced rather
    // than left under the "nothing yet" text.
    if (plots[i] != nullptr && painter) {
        plots[i]->setPicture(painter(series, plot));
    }
    // The win share has a fixed scale, shown even without data. The coin plot's scale comes from
    // its series, so its labels are blank when there is none.
    if (plot == Plot::WinShare) {
        setTextIfPresent(plotHigh[i], "100%");
        setTextIfPresent(plotLow[i], "0%");
    } else {
        setTextIfPresent(plotHigh[i], none ? "" : whole(series.high));
        setTextIfPresent(plotLow[i], none ? "" : whole(series.low));
    }
    setTextIfPresent(plotEmpty[i], none ? empty : "");
    // Has to come last: the painter and the scale labels still read the series, and the move
    // empties it.
    series_[i] = std::move(series);
}

void StatisticsPanel::remapReferences(const ObjectMap& map) {
    map.remapInPlace(panel);
    // The list holds addresses of the fields, so each assignment changes the member itself and not
    // a copy of the pointer.
    for (Label** label : {&rounds, &roundsNote, &games, &gamesNote, &streak, &streakNote, &share,
                          &coinsCaption, &coinsFrom, &coinsTo, &shareCaption}) {
        *label = map.remap(*label);
    }
    for (Label*& label : targets) {
        label = map.remap(label);
    }
    // The four arrays are indexed by Plot and share one loop, so they must have the same length.
    for (std::size_t i = 0; i < plots.size(); ++i) {
        plots[i] = map.remap(plots[i]);
        plotHigh[i] = map.remap(plotHigh[i]);
        plotLow[i] = map.remap(plotLow[i]);
        plotEmpty[i] = map.remap(plotEmpty[i]);
    }
}

}  // namespace th
