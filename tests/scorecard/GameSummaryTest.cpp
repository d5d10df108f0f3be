// A finished game's winner from the totals and its coins from the ledger's stakes and payouts.
#include "displays/GameSummary.h"

#include <gtest/gtest.h>

#include "platform/MemorySettingsStore.h"

#include <optional>
#include <string>
#include <vector>

namespace th {
namespace {

// Checks how a finished game is summed up: which columns lead, how the winner is worded, and how
// many coins the game brought in. The coins are found by going back through the ledger as many
// stakes as the game had rounds and adding the stakes and payouts from there on. One test compares
// this on a plain list with the same sum read from a store. This helper fills in only the reason
// and the amount, which are what the sum depends on.
LedgerEntry entry(const char* reason, int amount) {
    return {"", reason, amount, 0};
}

TEST(GameSummaryTest, LeadersAreTheColumnsWithTheHighestTotal) {
    struct Case {
        std::array<int, 3> totals;
        std::vector<std::size_t> leaders;
    };
    for (const Case& c : {Case{{0, 2, -2}, {1}}, Case{{3, -1, -2}, {0}}, Case{{1, -2, 1}, {0, 2}},
                          Case{{-1, 1, 1}, {1, 2}}, Case{{0, 0, 0}, {0, 1, 2}}}) {
        EXPECT_EQ(GameSummary::leaders(c.totals), c.leaders)
            << c.totals[0] << " " << c.totals[1] << " " << c.totals[2];
    }
}

TEST(GameSummaryTest, WinnerLineNamesOneTwoOrNoWinner) {
    const std::array<std::string, 3> names{"Ada", "Riya", "Omar"};
    // The first column is the player, so its name gives way to "You" and the verb changes with it.
    EXPECT_EQ(GameSummary::winnerLine(names, {0}), "You win the game");
    EXPECT_EQ(GameSummary::winnerLine(names, {2}), "Omar wins the game");
    EXPECT_EQ(GameSummary::winnerLine(names, {0, 1}), "You and Riya share the game");
    EXPECT_EQ(GameSummary::winnerLine(names, {1, 2}), "Riya and Omar share the game");
    EXPECT_EQ(GameSummary::winnerLine(names, {0, 1, 2}), "The game is a tie");
}

TEST(GameSummaryTest, CoinsAreTheGamesPayoutsLessItsStakesWhateverElseMoved) {
    // An earlier game, a round left half way, then three rounds with rewards and a tip between.
    const std::vector<LedgerEntry> ledger{
        entry("start", 10000), entry("stake", -500), entry("payout", 1500), entry("stake", -500),
        entry("stake", -500),  entry("reward", 200), entry("payout", 1500), entry("stake", -500),
        entry("tip", -100),    entry("stake", -500), entry("payout", 1500), entry("reward", 50)};
    // Three stakes back from the end is the one just before the reward of 200. From there three
    // stakes cost 1500 and two payouts bring 3000, which leaves 1500; the abandoned round's stake
    // lies before it and is not counted.
    EXPECT_EQ(GameSummary::coinsOverGame(ledger, 3), 1500);
    EXPECT_EQ(GameSummary::coinsOverGame(ledger, 1), 1000);
    // Two stakes back takes in the round that had no payout: 1500 less 1000 is 500.
    EXPECT_EQ(GameSummary::coinsOverGame(ledger, 2), 500);
}

TEST(GameSummaryTest, ALedgerThatDoesNotReachTheFirstStakeGivesNoNumber) {
    const std::vector<LedgerEntry> ledger{entry("stake", -500), entry("payout", 1500)};
    // One stake cannot cover three rounds, so there is no answer rather than a partial sum that
    // looks like a real one.
    EXPECT_EQ(GameSummary::coinsOverGame(ledger, 3), std::nullopt);
    EXPECT_EQ(GameSummary::coinsOverGame({}, 1), std::nullopt);
    EXPECT_EQ(GameSummary::coinsOverGame(ledger, 0), std::nullopt);
}

// Reading the store a little at a time gives what one read of the whole reach gives, however
// many rewards lie between the game's stakes.
TEST(GameSummaryTest, TheStoreIsReadFarEnoughBackForTheGamesFirstStake) {
    struct Case {
        int rewardsBetween;
        int rounds;
    };
    for (const Case& c : {Case{0, 3}, Case{3, 3}, Case{40, 3}, Case{400, 2}, Case{1200, 3},
                          Case{5, 9}, Case{2, 1}}) {
        MemorySettingsStore store;
        store.appendLedger("start", 10000, 10000);
        for (int round = 0; round < c.rounds; ++round) {
            store.appendLedger("stake", -500, 0);
            for (int r = 0; r < c.rewardsBetween; ++r) {
                store.appendLedger("reward", 1, 0);
            }
            // The payout grows with the round, so leaving out or adding a round changes the sum.
            // Three rounds pay 0, 1000 and 2000 against stakes of 1500, which gives 1500.
            store.appendLedger("payout", 1000 * round, 0);
        }
        const auto whole =
            GameSummary::coinsOverGame(store.ledger(GameSummary::kLedgerReach), c.rounds);
        EXPECT_EQ(GameSummary::coinsOverGame(store, c.rounds), whole)
            << c.rewardsBetween << " rewards between, " << c.rounds << " rounds";
        // A round writes its stake, its rewards and its payout, so 40 rewards over 3 rounds make
        // 126 entries. The first stake can be found only if all of these fit within the reach.
        const bool reachable =
            (c.rewardsBetween + 2) * c.rounds <= static_cast<int>(GameSummary::kLedgerReach);
        EXPECT_EQ(whole.has_value(), reachable) << c.rewardsBetween << " rewards between";
    }
    MemorySettingsStore empty;
    EXPECT_EQ(GameSummary::coinsOverGame(empty, 3), std::nullopt);
}

TEST(GameSummaryTest, CoinsLineSaysWonLostOrEven) {
    EXPECT_EQ(GameSummary::coinsLine(1500), "You won <#00ff00>1500</color> coins over the game");
    EXPECT_EQ(GameSummary::coinsLine(-1000), "You lost <#ff0000>1000</color> coins over the game");
    EXPECT_EQ(GameSummary::coinsLine(0), "You came out even over the game");
    // The amount without its sign is one more than a 32-bit int can hold, so the text cannot come
    // from simply negating the int.
    EXPECT_EQ(GameSummary::coinsLine(INT_MIN),
              "You lost <#ff0000>2147483648</color> coins over the game");
}

}  // namespace
}  // namespace th
