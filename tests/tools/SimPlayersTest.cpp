// The simulator's Expert seats: the player list, rounds that pass every check with the Expert
// in any seat, rounds seeded alike whoever plays, and the seat's payout tallies.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "displays/ScoreHistory.h"
#include "table/TableState.h"
#include "tools/sim/InvariantChecker.h"
#include "tools/sim/RoundSimulator.h"
#include "tools/sim/SeatStats.h"
#include "tools/sim/SimOptions.h"

namespace th {
namespace {

class SimPlayersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TableState::resetClassState();
        ScoreHistory::resetClassState();
    }
    void TearDown() override { SetUp(); }

    static SeatPlayers players(std::array<bool, 3> expert) {
        SeatPlayers p;
        p.expert = expert;
        p.seed = 3;
        p.budget.samples = 2;
        p.budget.timeCap = std::chrono::milliseconds(0);
        return p;
    }

    // Rounds dealt each from its own seed, as the command does with --players.
    static std::vector<SimRound> play(const SeatPlayers& who, int rounds) {
        TableState::resetClassState();
        ScoreHistory::resetClassState();
        SeededRandom unused(0);
        RoundSimulator simulator(unused, false, 3, who);
        std::vector<SimRound> records;
        for (int round = 1; round <= rounds; ++round) {
            SeededRandom random(1000 + static_cast<std::uint64_t>(round));
            simulator.useRandom(random);
            records.push_back(simulator.playRound());
        }
        return records;
    }
};

TEST_F(SimPlayersTest, ReadsOneNameASeat) {
    EXPECT_EQ(SeatPlayers::parse("classic,classic,expert"),
              (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(SeatPlayers::parse("expert,expert,classic"),
              (std::array<bool, 3>{true, true, false}));
    for (std::string_view bad : {"", "expert", "classic,expert", "classic,classic,expert,expert",
                                 "classic,,expert", "Classic,classic,expert"}) {
        EXPECT_FALSE(SeatPlayers::parse(bad).has_value()) << bad;
    }
    const std::vector<std::string_view> args{"--rounds", "3", "--players", "classic,expert"};
    const auto parsed = SimOptions::parse(args);
    EXPECT_EQ(parsed.error, "bad value 'classic,expert' for --players");
    const std::vector<std::string_view> split{"--rounds", "3",         "--jobs",
                                              "2",        "--players", "classic,classic,expert"};
    EXPECT_EQ(SimOptions::parse(split).error, "--jobs goes without --players");
}

TEST_F(SimPlayersTest, TheExpertInAnySeatPlaysRoundsThatPassEveryCheck) {
    for (const auto& seats :
         {std::array<bool, 3>{false, false, true}, std::array<bool, 3>{true, false, false},
          std::array<bool, 3>{true, true, true}}) {
        const auto records = play(players(seats), 6);
        for (std::size_t i = 0; i < records.size(); ++i) {
            const auto fault = InvariantChecker::check(records[i]);
            ASSERT_FALSE(fault) << "round " << i + 1 << ": " << *fault;
        }
    }
}

TEST_F(SimPlayersTest, TheSameRoundSeedsDrawTheSameTargetsWhoeverPlays) {
    const auto classic = play(players({false, false, false}), 4);
    const auto expert = play(players({false, false, true}), 4);
    for (std::size_t i = 0; i < classic.size(); ++i) {
        EXPECT_EQ(classic[i].targets, expert[i].targets) << "round " << i + 1;
    }
}

TEST_F(SimPlayersTest, AllClassicSeatsPlayAsTheSimulatorAlwaysHas) {
    SeededRandom a(8);
    RoundSimulator plain(a, true, 3);
    std::vector<SimRound> before;
    for (int i = 0; i < 5; ++i) {
        before.push_back(plain.playRound());
    }
    TableState::resetClassState();
    ScoreHistory::resetClassState();
    SeededRandom b(8);
    RoundSimulator listed(b, true, 3, players({false, false, false}));
    for (int i = 0; i < 5; ++i) {
        const SimRound r = listed.playRound();
        EXPECT_EQ(r.plays, before[static_cast<std::size_t>(i)].plays) << "round " << i + 1;
        EXPECT_EQ(r.exchanges, before[static_cast<std::size_t>(i)].exchanges);
    }
}

TEST_F(SimPlayersTest, SeatTalliesFollowThePayout) {
    SeatStats stats(3, 500);
    SimRound win;
    win.targets = {2, 3, 5};
    win.tricks = {1, 2, 7};
    win.scores = {-1, -1, 2};
    SimRound second = win;
    second.tricks = {4, 1, 5};
    second.scores = {2, -2, 0};
    SimRound loss = win;
    loss.tricks = {3, 3, 4};
    loss.scores = {1, 0, -1};
    for (const SimRound& r : {win, second, loss, loss}) {
        stats.add(r);
    }
    EXPECT_DOUBLE_EQ(stats.wonShare(), 0.25);
    EXPECT_DOUBLE_EQ(stats.secondShare(), 0.25);
    EXPECT_DOUBLE_EQ(stats.coinsPerRound(), (1000.0 + 0.0 - 500.0 - 500.0) / 4);
    EXPECT_DOUBLE_EQ(stats.madeShare(0), 0.5);  // target 5 made in the win and second place
}

}  // namespace
}  // namespace th
