// Counting one seat's outcomes and the Expert's decision times.
#include "tools/sim/SeatStats.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "table/TableState.h"

namespace th {
namespace {

// Sorts each round into won, second or lost for one seat and adds up its coins and the targets it
// made. add() only moves whole-number counters; the shares are divided out when asked for, so they
// can be read at any point between rounds. text() and json() print the same shares. The order 5,
// 3, 2 here fixes what each index of had_ and made_ stands for.
constexpr std::array<int, 3> kTargets{5, 3, 2};

// Gives 0 instead of dividing by zero, so a seat with no rounds, or one that never had a target,
// reports 0.
double part(long long n, long long of) {
    return of == 0 ? 0.0 : static_cast<double>(n) / static_cast<double>(of);
}

// Median, 90th, 99th percentile and maximum of the decision times.
std::array<double, 4> spread(std::vector<double> ms) {
    // An empty list has no back(), and size() - 1 would wrap around; json() does pass one when no
    // decision was timed.
    if (ms.empty()) {
        return {};
    }
    // The vector came by value, so the caller's list keeps its order.
    std::sort(ms.begin(), ms.end());
    auto at = [&ms](double q) {
        // The position is cut down to a whole index, with no averaging: for 10 times, 0.9 * 9 =
        // 8.1 picks index 8, the ninth smallest.
        return ms[static_cast<std::size_t>(q * static_cast<double>(ms.size() - 1))];
    };
    return {at(0.5), at(0.9), at(0.99), ms.back()};
}

std::string format(const char* pattern, double value) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

}  // namespace

void SeatStats::add(const SimRound& round) {
    ++rounds_;
    const auto s = static_cast<std::size_t>(seat_ - 1);
    const int winner = TableState::roundWinner(round.scores);
    if (winner == seat_) {
        ++won_;
        // Net of the stake: a win at stake 500 adds 1000. A win, a second place and a loss
        // together leave 1000 + 0 - 500 = 500.
        coins_ += 2LL * stake_;
    } else if (winner == 0 || round.scores[s] >= 0) {
        // Reached when nobody won or when this seat's balance is not negative; coins_ stays as it
        // is.
        ++second_;
    } else {
        coins_ -= stake_;
    }
    for (std::size_t t = 0; t < kTargets.size(); ++t) {
        if (round.targets[s] == kTargets[t]) {
            ++had_[t];
            // Tricks beyond the target still count as made: 4 tricks on a target of 3 add one.
            made_[t] += round.tricks[s] >= kTargets[t] ? 1 : 0;
        }
    }
}

double SeatStats::wonShare() const {
    return part(won_, rounds_);
}
double SeatStats::secondShare() const {
    return part(second_, rounds_);
}
double SeatStats::coinsPerRound() const {
    return part(coins_, rounds_);
}
double SeatStats::madeShare(std::size_t target) const {
    // The argument is an index into kTargets, not a number of tricks; at() throws for anything
    // above 2.
    return part(made_.at(target), had_.at(target));
}

std::string SeatStats::text(const std::vector<double>& decisionMs) const {
    std::string out =
        "seat " + std::to_string(seat_) + ": won " + format("%.2f%%", wonShare() * 100) +
        ", second " + format("%.2f%%", secondShare() * 100) + ", coins/round " +
        format("%.1f", coinsPerRound()) + " at stake " + std::to_string(stake_) + "\n";
    out += "seat " + std::to_string(seat_) + " made";
    for (std::size_t t = 0; t < kTargets.size(); ++t) {
        out += " " + std::to_string(kTargets[t]) + ": " + format("%.2f%%", madeShare(t) * 100);
    }
    out += "\n";
    if (!decisionMs.empty()) {
        const auto q = spread(decisionMs);
        out += "expert card choice ms: median " + format("%.2f", q[0]) + ", p90 " +
               format("%.2f", q[1]) + ", p99 " + format("%.2f", q[2]) + ", max " +
               format("%.2f", q[3]) + " over " + std::to_string(decisionMs.size()) + "\n";
    }
    return out;
}

std::string SeatStats::json(const std::vector<double>& decisionMs) const {
    // The ordered variant keeps the keys in the order they are set below.
    nlohmann::ordered_json out;
    out["seat"] = seat_;
    out["won"] = wonShare();
    out["second"] = secondShare();
    out["coinsPerRound"] = coinsPerRound();
    out["stake"] = stake_;
    out["made"] = nlohmann::ordered_json::array();
    for (std::size_t t = 0; t < kTargets.size(); ++t) {
        out["made"].push_back(
            {{"target", kTargets[t]}, {"share", madeShare(t)}, {"rounds", had_.at(t)}});
    }
    // With no decisions timed the object is still written, with count 0 and zeros, where text()
    // drops its line.
    const auto q = spread(decisionMs);
    out["decisionMs"] = {{"count", decisionMs.size()},
                         {"median", q[0]},
                         {"p90", q[1]},
                         {"p99", q[2]},
                         {"max", q[3]}};
    return out.dump();
}

}  // namespace th
