// Counting and printing the simulator's statistics, as text or as one JSON object.
#include "tools/sim/SimStats.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "table/TableState.h"

namespace th {
namespace {

// Counts simulated rounds in whole numbers and turns them into shares only when a report is made.
// add() books one round; counters() and fromCounters() flatten and rebuild the same tallies in one
// fixed order, and merge() sums two such rows, so streams counted apart combine without rounding.
// The text and JSON reports take their shares and means from the same helpers, which divide by the
// number of rounds.
std::string percent(double share) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f%%", share * 100.0);
    return buffer;
}

std::string fixed(double value, int decimals) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

}  // namespace

void SimStats::merge(const SimStats& other) {
    // Both rows are copies taken before *this is replaced, so merging an object with itself simply
    // doubles it.
    Counters sum = counters();
    const Counters more = other.counters();
    for (std::size_t i = 0; i < sum.size(); ++i) {
        sum[i] += more[i];
    }
    *this = fromCounters(sum);
}

SimStats::Counters SimStats::counters() const {
    Counters out{};
    auto it = out.begin();
    *it++ = rounds_;
    // The order is the row's format and fromCounters() reads it back the same way: rounds, three
    // lists of three, then four seat counts, 1 + 3 * 3 + 4 = 14. A new tally needs a change in
    // both and in kCounterCount.
    for (const auto* list : {&made_, &tricks_, &wonByTarget_}) {
        it = std::copy(list->begin(), list->end(), it);
    }
    std::copy(wonBySeat_.begin(), wonBySeat_.end(), it);
    return out;
}

SimStats SimStats::fromCounters(const Counters& counters) {
    SimStats stats;
    auto it = counters.begin();
    stats.rounds_ = *it++;
    for (auto* list : {&stats.made_, &stats.tricks_, &stats.wonByTarget_}) {
        std::copy(it, it + 3, list->begin());
        it += 3;
    }
    std::copy(it, it + 4, stats.wonBySeat_.begin());
    return stats;
}

void SimStats::add(const SimRound& round) {
    ++rounds_;
    const int winner = TableState::roundWinner(round.scores);
    // The winner is used as an index unchecked, so it must be 0 for nobody or a seat from 1 to 3.
    ++wonBySeat_[static_cast<std::size_t>(winner)];
    for (std::size_t t = 0; t < kTargets.size(); ++t) {
        for (std::size_t seat = 0; seat < 3; ++seat) {
            // Tallies follow the target, not the seat: with targets 3, 5, 2 the middle seat's
            // tricks go to slot 0, which stands for target 5.
            if (round.targets[seat] != kTargets[t]) {
                continue;
            }
            tricks_[t] += round.tricks[seat];
            made_[t] += round.tricks[seat] >= kTargets[t] ? 1 : 0;
            // The loop counts seats from 0 and the winner from 1, hence the + 1; a winner of 0
            // matches no seat.
            wonByTarget_[t] += winner == static_cast<int>(seat) + 1 ? 1 : 0;
        }
    }
}

double SimStats::share(long long count) const {
    // No rounds gives 0 instead of a division by zero. The result can exceed 1 when tricks are
    // counted: 12 tricks in 4 rounds is a mean of 3.
    return rounds_ == 0 ? 0.0 : static_cast<double>(count) / static_cast<double>(rounds_);
}

double SimStats::madeShare(std::size_t target) const {
    return share(made_.at(target));
}
double SimStats::meanTricks(std::size_t target) const {
    return share(tricks_.at(target));
}
double SimStats::wonShareByTarget(std::size_t target) const {
    return share(wonByTarget_.at(target));
}
double SimStats::wonShareBySeat(int seat) const {
    return share(wonBySeat_.at(static_cast<std::size_t>(seat)));
}

std::string SimStats::text(const RunInfo& info) const {
    std::string out = "rounds " + std::to_string(rounds_) + ", seed " + std::to_string(info.seed) +
                      ", sevens " + (info.sevensHigh ? "high" : "low") + ", " +
                      std::to_string(info.gameRounds) + " rounds a game\n";
    out += "target  made     mean tricks  won\n";
    for (std::size_t t = 0; t < kTargets.size(); ++t) {
        out += std::to_string(kTargets[t]) + "       " + percent(madeShare(t)) + "   " +
               fixed(meanTricks(t), 3) + "        " + percent(wonShareByTarget(t)) + "\n";
    }
    out += "seat    won\n";
    for (int seat = 1; seat <= 3; ++seat) {
        out += std::to_string(seat) + "       " + percent(wonShareBySeat(seat)) + "\n";
    }
    out += "nobody  " + percent(wonShareBySeat(0)) + "\n";
    out += "throughput " + fixed(info.roundsPerSecond, 0) + " rounds/s\n";
    return out;
}

std::string SimStats::json(const RunInfo& info) const {
    // The ordered type keeps the keys as inserted; the library's default object would sort them by
    // name.
    nlohmann::ordered_json out;
    out["rounds"] = rounds_;
    out["seed"] = info.seed;
    out["sevensHigh"] = info.sevensHigh;
    out["gameRounds"] = info.gameRounds;
    out["targets"] = nlohmann::ordered_json::array();
    for (std::size_t t = 0; t < kTargets.size(); ++t) {
        out["targets"].push_back({{"target", kTargets[t]},
                                  {"made", madeShare(t)},
                                  {"meanTricks", meanTricks(t)},
                                  {"won", wonShareByTarget(t)}});
    }
    out["seats"] = nlohmann::ordered_json::array();
    for (int seat = 1; seat <= 3; ++seat) {
        out["seats"].push_back({{"seat", seat}, {"won", wonShareBySeat(seat)}});
    }
    out["nobodyWon"] = wonShareBySeat(0);
    out["roundsPerSecond"] = info.roundsPerSecond;
    return out.dump();
}

}  // namespace th
