// Working out a finished game's winner and its coins from the score totals and the coin ledger.
#include "displays/GameSummary.h"

#include <algorithm>
#include <climits>
#include <string_view>

namespace th {

// Columns come back in ascending order, so the player's column 0, when among them, is first;
// winnerLine relies on that. Totals of 12, 9 and 12 give {0, 2}.
std::vector<std::size_t> GameSummary::leaders(const std::array<int, 3>& totals) {
    const int best = *std::max_element(totals.begin(), totals.end());
    std::vector<std::size_t> found;
    for (std::size_t c = 0; c < totals.size(); ++c) {
        if (totals[c] == best) {
            found.push_back(c);
        }
    }
    return found;
}

// Amounts are added with the sign they carry, so stakes must be stored as negative. A ledger
// ending in a stake of -100 and a payout of 300 gives 200 for one round. Entries with other
// reasons are passed over.
std::optional<int> GameSummary::coinsOverGame(const std::vector<LedgerEntry>& ledger, int rounds) {
    if (rounds <= 0) {
        return std::nullopt;
    }
    long long sum = 0;
    int stakes = 0;
    for (auto it = ledger.rbegin(); it != ledger.rend(); ++it) {
        const std::string_view reason = it->reason;
        if (reason == kPayout) {
            sum += it->amount;
        } else if (reason == kStake) {
            sum += it->amount;
            if (++stakes == rounds) {
                // The sum is kept in 64 bits and clamped here, so a long ledger cannot overflow
                // the int.
                return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
            }
        }
    }
    return std::nullopt;
}

std::optional<int> GameSummary::coinsOverGame(SettingsStore& store, int rounds) {
    if (rounds <= 0) {
        return std::nullopt;
    }
    std::size_t reach = std::min(kLedgerReach, kRowsPerRound * static_cast<std::size_t>(rounds));
    // Three rounds read 24 rows first, then 96, 384, 1536 and at last 2000. The loop ends when the
    // stakes are found, the ledger runs out or the cap is reached.
    for (;;) {
        const std::vector<LedgerEntry> rows = store.ledger(reach);
        const std::optional<int> coins = coinsOverGame(rows, rounds);
        // Fewer rows than asked for: the ledger holds no more.
        if (coins || rows.size() < reach || reach == kLedgerReach) {
            return coins;
        }
        reach = std::min(kLedgerReach, reach * 4);
    }
}

std::string GameSummary::winnerLine(const std::array<std::string, 3>& names,
                                    const std::vector<std::size_t>& leaders) {
    if (leaders.size() == 1) {
        return leaders[0] == 0 ? "You win the game" : names[leaders[0]] + " wins the game";
    }
    if (leaders.size() == 2) {
        // Just the first name can be "You", since the columns ascend.
        const std::string first = leaders[0] == 0 ? "You" : names[leaders[0]];
        return first + " and " + names[leaders[1]] + " share the game";
    }
    return "The game is a tie";
}

std::string GameSummary::coinsLine(int coins) {
    if (coins > 0) {
        return "You won <#00ff00>" + std::to_string(coins) + "</color> coins over the game";
    }
    if (coins < 0) {
        // Written without the sign: "lost" says it.
        const long long lost = -static_cast<long long>(coins);
        // Negated in 64 bits because INT_MIN, which the clamp above can return, has no positive
        // int.
        return "You lost <#ff0000>" + std::to_string(lost) + "</color> coins over the game";
    }
    return "You came out even over the game";
}

}  // namespace th
