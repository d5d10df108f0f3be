/*
 * Turns a numeric rank into text through small tables for 11 to 14; the long form falls back on
 * the short one, so 15 and 16 read "7" in both and 10 reads "10".
 */
#include "cards/RankNames.h"

namespace th {
namespace {

constexpr int kJack = 11;
constexpr int kAce = 14;
constexpr int kSevenOfSpadesHigh = 16;

}  // namespace

std::string rankIndex(int rank) {
    static constexpr const char* kCourts[] = {"J", "Q", "K", "A"};
    if (rank >= kJack && rank <= kAce) {
        return kCourts[rank - kJack];
    }
    if (rank > kAce && rank <= kSevenOfSpadesHigh) {
        return "7";
    }
    return std::to_string(rank);
}

std::string rankWord(int rank) {
    static constexpr const char* kCourts[] = {"Jack", "Queen", "King", "Ace"};
    if (rank >= kJack && rank <= kAce) {
        return kCourts[rank - kJack];
    }
    return rankIndex(rank);
}

}  // namespace th
