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

// Table and score state belongs to the classes and outlives a simulator, so the fixture clears it
// on both sides of a test. A test that starts a second simulator has to clear it again itself, or
// go through play(), which does.
class SimPlayersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TableState::resetClassState();
        ScoreHistory::resetClassState();
    }
    void TearDown() override { SetUp(); }

    // The two samples are the number of deals the decision log test expects for trump namings and
    // cards handed back; change them together.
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
        // A test may call play() several times; without this reset the second call would begin
        // with the first call's scores and carries.
        TableState::resetClassState();
        ScoreHistory::resetClassState();
        // Only fills the constructor's parameter: useRandom replaces it before the first round is
        // played.
        SeededRandom unused(0);
        RoundSimulator simulator(unused, false, 3, who);
        std::vector<SimRound> records;
        for (int round = 1; round <= rounds; ++round) {
            // Rounds start from seeds 1001, 1002 and so on, so however many numbers one round
            // draws, the next one's deal does not shift.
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
    // Too few names, too many, an empty name and a capital letter: the whole list is refused, with
    // no seat filled in by default.
    for (std::string_view bad : {"", "expert", "classic,expert", "classic,classic,expert,expert",
                                 "classic,,expert", "Classic,classic,expert"}) {
        EXPECT_FALSE(SeatPlayers::parse(bad).has_value()) << bad;
    }
    const std::vector<std::string_view> args{"--rounds", "3", "--players", "classic,expert"};
    const auto parsed = SimOptions::parse(args);
    EXPECT_EQ(parsed.error, "bad value 'classic,expert' for --players");
    const std::vector<std::string_view> split{"--rounds", "3",         "--jobs",
                                              "2",        "--players", "classic,classic,expert"};
    // Both options are well formed here; only their combination is refused.
    EXPECT_EQ(SimOptions::parse(split).error, "--jobs goes without --players");
}

TEST_F(SimPlayersTest, TheExpertInAnySeatPlaysRoundsThatPassEveryCheck) {
    // Seat 3 alone, seat 1 alone, then all three. Six rounds are two games of three, so rounds
    // that follow another in the same game, where carries are settled, are checked too.
    for (const auto& seats :
         {std::array<bool, 3>{false, false, true}, std::array<bool, 3>{true, false, false},
          std::array<bool, 3>{true, true, true}}) {
        const auto records = play(players(seats), 6);
        for (std::size_t i = 0; i < records.size(); ++i) {
            const auto fault = InvariantChecker::check(records[i]);
            // The fault is empty when the round passes; the message, and with it *fault, is
            // evaluated only when the assertion fails.
            ASSERT_FALSE(fault) << "round " << i + 1 << ": " << *fault;
        }
    }
    // An Expert told nothing of the Classic seats searches every deal against them instead.
    SeatPlayers blind = players({false, false, true});
    blind.knowClassic = false;
    const auto records = play(blind, 6);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto fault = InvariantChecker::check(records[i]);
        ASSERT_FALSE(fault) << "blind, round " << i + 1 << ": " << *fault;
    }
}

TEST_F(SimPlayersTest, TheSameRoundSeedsDrawTheSameTargetsWhoeverPlays) {
    const auto classic = play(players({false, false, false}), 4);
    const auto expert = play(players({false, false, true}), 4);
    for (std::size_t i = 0; i < classic.size(); ++i) {
        // Only the targets are compared, since an Expert may play other cards than a Classic seat
        // from the same deal.
        EXPECT_EQ(classic[i].targets, expert[i].targets) << "round " << i + 1;
    }
}

TEST_F(SimPlayersTest, AllClassicSeatsPlayAsTheSimulatorAlwaysHas) {
    // One generator runs through all five rounds, unlike in play(), so a single extra draw caused
    // by the player list would shift everything after it.
    SeededRandom a(8);
    RoundSimulator plain(a, true, 3);
    std::vector<SimRound> before;
    for (int i = 0; i < 5; ++i) {
        before.push_back(plain.playRound());
    }
    // The second simulator must also start at a game's first round, or old scores would bring
    // carries the first run never had.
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

// Counts the choices the round records imply for the Expert seats, then compares them with the
// log, so a missing entry, a surplus one or one from a Classic seat fails.
TEST_F(SimPlayersTest, TheDecisionLogHoldsEveryChoiceOfTheExpertSeatsAlone) {
    struct Case {
        std::array<bool, 3> expert;
    };
    for (const Case& c : {Case{{false, false, true}}, Case{{true, true, false}}}) {
        TableState::resetClassState();
        ScoreHistory::resetClassState();
        SeededRandom unused(0);
        RoundSimulator simulator(unused, false, 3, players(c.expert));
        std::size_t plays = 0;
        std::size_t namings = 0;
        std::size_t giveBacks = 0;
        for (int round = 1; round <= 6; ++round) {
            SeededRandom random(2000 + static_cast<std::uint64_t>(round));
            simulator.useRandom(random);
            const SimRound r = simulator.playRound();
            for (const Move& m : r.plays) {
                // Player IDs run from 1 to 3 and the arrays from 0 to 2, hence the minus one here
                // and below.
                plays += c.expert[static_cast<std::size_t>(m.playerID - 1)] ? 1 : 0;
            }
            for (std::size_t s = 0; s < 3; ++s) {
                // The seat with target 5 names trump, so a round adds one naming if that seat is
                // an Expert and none otherwise.
                namings += c.expert[s] && r.targets[s] == 5 ? 1 : 0;
            }
            for (const CardExchange& e : r.exchanges) {
                // Whoever pulls a card hands one back, so each recorded exchange is one choice by
                // its puller.
                giveBacks += c.expert[static_cast<std::size_t>(e.puller - 1)] ? 1 : 0;
            }
        }
        // Indexed by the numeric value of Kind: the checks below read 0 as plays, 1 as trump
        // namings and 2 as cards handed back. Reordering the enum breaks them, and a fourth kind
        // would index past the array.
        std::array<std::size_t, 3> kinds{};
        for (const ExpertDecision& d : simulator.decisions()) {
            kinds[static_cast<std::size_t>(d.kind)] += 1;
            EXPECT_TRUE(c.expert[static_cast<std::size_t>(d.seat - 1)]) << "seat " << d.seat;
            EXPECT_GE(d.ms, 0.0);
            if (d.kind == ExpertDecision::Kind::Play) {
                // A hand never holds more than ten cards, and a seat to play has at least one
                // choice.
                EXPECT_TRUE(d.options >= 1 && d.options <= 10) << d.options;
            } else {
                // Trump and the card handed back keep every deal of the budget.
                EXPECT_EQ(d.deals, 2) << ExpertDecision::name(d.kind);
                EXPECT_FALSE(d.cut);
            }
            // A play may use fewer deals than the budget, but never none.
            EXPECT_GE(d.deals, 1);
        }
        EXPECT_EQ(kinds[0], plays);
        // A deferred naming whose two cards tie in rank asks the Expert a second time.
        EXPECT_GE(kinds[1], namings);
        EXPECT_LE(kinds[1], 2 * namings);
        EXPECT_EQ(kinds[2], giveBacks);
        // The list of times covers plays alone, not namings or cards handed back.
        EXPECT_EQ(simulator.decisionMs().size(), plays);
    }
}

TEST_F(SimPlayersTest, TheDecisionLogAndTheBlindExpertGoWithPlayersOnly) {
    const std::vector<std::string_view> alone{"--rounds", "3", "--decision-log", "times.txt"};
    EXPECT_EQ(SimOptions::parse(alone).error, "--decision-log goes with --players");
    const std::vector<std::string_view> with{
        "--rounds", "3", "--players", "classic,classic,expert", "--decision-log", "times.txt"};
    const auto parsed = SimOptions::parse(with);
    ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
    EXPECT_EQ(parsed.options->decisionLog, "times.txt");
    EXPECT_TRUE(parsed.options->players->knowClassic);
    // The simulator's Expert is set up as the table's Hint among Classic opponents is.
    EXPECT_EQ(parsed.options->players->seating(), ExpertSeating::atTable(false));
    const std::vector<std::string_view> blind{"--rounds", "3", "--players",
                                              "classic,classic,expert", "--expert-blind"};
    const auto parsedBlind = SimOptions::parse(blind);
    ASSERT_TRUE(parsedBlind.options.has_value()) << parsedBlind.error;
    // The flag takes no value; it turns off what the previous case shows to be on by default, and
    // the seating changes with it.
    EXPECT_FALSE(parsedBlind.options->players->knowClassic);
    EXPECT_EQ(parsedBlind.options->players->seating(), ExpertSeating::untold());
    const std::vector<std::string_view> blindAlone{"--rounds", "3", "--expert-blind"};
    EXPECT_EQ(SimOptions::parse(blindAlone).error, "--expert-blind goes with --players");
}

// Places follow scores, not tricks. Seat 3 takes the most tricks in all three records, yet with 5
// against a target of 5 it scores 0 and comes second to seat 1's +2, and with 4 it scores -1 and
// comes last.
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
    // The loss counts twice, making four rounds: one win and one second place are 0.25 each, and
    // with a stake of 500 the coins are 1000, 0, -500 and -500, a mean of 0.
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
