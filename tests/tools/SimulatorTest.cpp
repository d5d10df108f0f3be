// The simulator: its options, whole rounds that pass every check, and a checker that catches
// rounds broken on purpose.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string_view>
#include <vector>

#include "displays/ScoreHistory.h"
#include "table/TableState.h"
#include "tools/sim/InvariantChecker.h"
#include "tools/sim/RoundSimulator.h"
#include "tools/sim/SimOptions.h"
#include "tools/sim/SimStats.h"

namespace th {
namespace {

// Lets a test write its command line as a braced list.
SimOptions::Parsed parse(std::vector<std::string_view> args) {
    return SimOptions::parse(args);
}

TEST(SimOptionsTest, ReadsEveryOption) {
    const auto parsed =
        parse({"--rounds", "50", "--seed", "9", "--sevens-high", "--json", "--game-rounds", "6"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->rounds, 50);
    EXPECT_EQ(parsed.options->seed, 9u);
    EXPECT_TRUE(parsed.options->sevensHigh);
    EXPECT_TRUE(parsed.options->json);
    EXPECT_EQ(parsed.options->gameRounds, 6);
    // No --jobs was given above, so this is the default.
    EXPECT_EQ(parsed.options->jobs, 1);
    EXPECT_EQ(parse({"--rounds", "5", "--jobs", "8"}).options->jobs, 8);
    EXPECT_TRUE(parse({"--rounds", "1", "--help"}).help);
}

TEST(SimOptionsTest, RejectsBadCommandLinesInOneLine) {
    struct Case {
        std::vector<std::string_view> args;
        const char* error;
    };
    const Case cases[] = {
        {{}, "--rounds N is required (try --help)"},
        {{"--rounds"}, "option --rounds needs a value"},
        {{"--rounds", "0"}, "bad value '0' for --rounds"},
        {{"--rounds", "12x"}, "bad value '12x' for --rounds"},
        {{"--rounds", "5", "--seed", "-1"}, "bad value '-1' for --seed"},
        {{"--rounds", "5", "--game-rounds", "0"}, "bad value '0' for --game-rounds"},
        {{"--rounds", "5", "--fast"}, "unknown option '--fast' (try --help)"},
        {{"--rounds", "5", "--jobs", "0"}, "bad value '0' for --jobs"},
        {{"--rounds", "5", "--jobs", "257"}, "bad value '257' for --jobs"},
    };
    // Besides the exact text, no message may hold a line break, so that a bad command line is
    // answered in one line.
    for (const auto& c : cases) {
        const auto parsed = parse(c.args);
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.error, c.error);
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
}

// Clears the state that TableState and ScoreHistory keep per class. The broken-round fixtures
// below build on it, and tests that play several runs call SetUp() again between them.
class SimulatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TableState::resetClassState();
        ScoreHistory::resetClassState();
    }
    void TearDown() override { SetUp(); }
};

TEST_F(SimulatorTest, RoundsUnderBothSevensRulesPassEveryCheck) {
    for (bool high : {false, true}) {
        // The second rule must start at a game's first round with no scores, not carry on from the
        // first rule's rounds.
        SetUp();
        SeededRandom random(11);
        RoundSimulator simulator(random, high, 3);
        for (int round = 1; round <= 300; ++round) {
            const auto record = simulator.playRound();
            // Checked after every round, so the message names the first one that breaks a rule.
            const auto fault = InvariantChecker::check(record);
            ASSERT_FALSE(fault) << "round " << round << ": " << *fault;
        }
    }
}

TEST_F(SimulatorTest, CarriesAreSettledByExchangingCardsWithinAGame) {
    SeededRandom random(2);
    RoundSimulator simulator(random, false, 3);
    int exchanged = 0;
    for (int round = 1; round <= 30; ++round) {
        const auto record = simulator.playRound();
        // The count starts again with each game of three: round 3 gives 3, round 4 gives (4 - 1) %
        // 3 + 1 = 1.
        EXPECT_EQ(ScoreHistory::finishedRounds(), (round - 1) % 3 + 1);
        // rbegin()[0] is the round just played and rbegin()[1] the one before it, whose scores are
        // this round's carries. The count is tested first because a game's first round has no
        // earlier entry to read. Two seats are enough: scores are tricks minus target and both add
        // up to ten, so the third is zero when these are.
        const bool carried =
            ScoreHistory::finishedRounds() > 1 && (ScoreHistory::playerOneScores.rbegin()[1] != 0 ||
                                                   ScoreHistory::playerTwoScores.rbegin()[1] != 0);
        // Counted rather than demanded of each carried round: when the player's own carry is zero,
        // the opponents settle theirs without moving a card.
        if (carried && record.dealt != record.handsAtPlay) {
            ++exchanged;
        }
        if (ScoreHistory::finishedRounds() == 1) {
            EXPECT_EQ(record.dealt, record.handsAtPlay) << "no exchange in a game's first round";
        }
    }
    EXPECT_GT(exchanged, 0);
}

TEST_F(SimulatorTest, TheSameSeedPlaysTheSameRounds) {
    std::vector<Move> first;
    for (int run = 0; run < 2; ++run) {
        SetUp();
        SeededRandom random(42);
        RoundSimulator simulator(random, true, 3);
        // The first round is played and dropped, so the one compared also depends on the scores
        // and carries the first left behind.
        simulator.playRound();
        const auto plays = simulator.playRound().plays;
        // The first run stores its plays; the second, from a fresh state and the same seed, must
        // repeat them.
        if (run == 0) {
            first = plays;
        } else {
            EXPECT_EQ(plays, first);
        }
    }
}

TEST_F(SimulatorTest, StatisticsAddUpToTenTricksAndEveryRoundOnce) {
    SeededRandom random(5);
    RoundSimulator simulator(random, false, 3);
    SimStats stats;
    for (int round = 0; round < 200; ++round) {
        stats.add(simulator.playRound());
    }
    EXPECT_EQ(stats.rounds(), 200);
    // Each of the ten tricks has one winner, so the three means add up to ten whatever the rounds
    // were.
    EXPECT_DOUBLE_EQ(stats.meanTricks(0) + stats.meanTricks(1) + stats.meanTricks(2), 10.0);
    double won = 0;
    // Seat 0 holds the share of rounds that no seat won. Leaving it out would make the sum fall
    // short of 1 whenever such a round occurs.
    for (int seat = 0; seat <= 3; ++seat) {
        won += stats.wonShareBySeat(seat);
    }
    EXPECT_DOUBLE_EQ(won, 1.0);
    // The same rounds split by the winner's target; 0 to 2 are indexes of the three targets, and
    // seat 0 again adds the rounds without a winner.
    EXPECT_DOUBLE_EQ(stats.wonShareByTarget(0) + stats.wonShareByTarget(1) +
                         stats.wonShareByTarget(2) + stats.wonShareBySeat(0),
                     1.0);
}

// One way to spoil a good round: breakIt changes the record in place, and reported is a piece of
// the message the checker must then give.
struct Breakage {
    const char* what;
    std::function<void(SimRound&)> breakIt;
    const char* reported;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Breakage;
// without it a failing case would be shown as raw bytes.
void PrintTo(const Breakage& b, std::ostream* os) {
    *os << b.what;
}

class BrokenRound : public SimulatorTest, public ::testing::WithParamInterface<Breakage> {};

TEST_P(BrokenRound, IsCaughtByTheChecker) {
    SeededRandom random(8);
    RoundSimulator simulator(random, false, 3);
    SimRound round = simulator.playRound();
    // The untouched round must pass first, so that the fault found later can only come from
    // breakIt.
    ASSERT_FALSE(InvariantChecker::check(round));
    GetParam().breakIt(round);
    const auto fault = InvariantChecker::check(round);
    ASSERT_TRUE(fault) << GetParam().what;
    // Matching the text matters: a breakage caught for some other reason would leave the intended
    // check untested.
    EXPECT_NE(fault->find(GetParam().reported), std::string::npos) << *fault;
}

// A seat that followed suit plays instead a card of another suit it still held then.
void playOffSuit(SimRound& round) {
    auto& plays = round.plays;
    for (std::size_t i = 0; i < plays.size(); ++i) {
        // Plays lie in one flat list, three to a trick, so play 7 belongs to the trick led at 7 -
        // 1 = 6.
        const std::size_t lead = i - i % 3;
        // A leader has no suit to follow, and a seat that already played another suit would break
        // nothing by changing to a third.
        if (i == lead || plays[i].cardValue.suit != plays[lead].cardValue.suit) {
            continue;
        }
        // The search starts at the next trick: a card the same seat plays later was still in its
        // hand at this point.
        for (std::size_t later = lead + 3; later < plays.size(); ++later) {
            if (plays[later].playerID == plays[i].playerID &&
                plays[later].cardValue.suit != plays[lead].cardValue.suit) {
                // Swapping, rather than overwriting, leaves the seat with the same ten cards, so
                // no card is played twice or missing and only the order breaks the rule.
                std::swap(plays[i].cardValue, plays[later].cardValue);
                return;
            }
        }
    }
}

// The record is the first round of a fresh game, so it has no carries and no exchange; the cases
// about moved cards rely on that. Index 3 in plays is the lead of the second trick, and cutting
// the list to 27 leaves nine tricks.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenRound,
    ::testing::Values(
        Breakage{"a card dealt twice", [](SimRound& r) { r.dealt[0][0] = r.dealt[1][0]; },
                 "after the deal"},
        Breakage{"a seat dealt nine cards", [](SimRound& r) { r.dealt[2].pop_back(); },
                 "holds 9 cards"},
        Breakage{"a card lost in the exchange",
                 [](SimRound& r) { r.handsAtPlay[1][0] = r.handsAtPlay[0][0]; },
                 "after the exchange"},
        Breakage{"cards moved in a round with nothing to settle",
                 [](SimRound& r) { std::swap(r.handsAtPlay[0][0], r.handsAtPlay[1][0]); },
                 "cards moved with no pull"},
        Breakage{"a carry left over",
                 [](SimRound& r) {
                     // The counts still add up to zero, so only a check of each seat finds them.
                     r.countsAfterExchange = {1, -1, 0};
                 },
                 "carries unsettled"},
        Breakage{"a card played twice",
                 [](SimRound& r) { r.plays[3].cardValue = r.plays[0].cardValue; }, "played"},
        Breakage{"a play out of turn",
                 [](SimRound& r) { std::swap(r.plays[0].playerID, r.plays[1].playerID); },
                 "out of turn"},
        Breakage{"a card not held",
                 [](SimRound& r) {
                     // No card has suit 9, so no hand can hold this one.
                     r.plays[0].cardValue = {9, 9};
                 },
                 "did not hold"},
        Breakage{"a play that does not follow suit", playOffSuit, "follow suit"},
        Breakage{"a trick missing", [](SimRound& r) { r.plays.resize(27); }, "not 30"},
        Breakage{"a trick counted for the wrong seat",
                 [](SimRound& r) {
                     // One up and one down keeps the total at ten; only counting each seat's
                     // tricks from the plays shows the error.
                     ++r.tricks[0];
                     --r.tricks[1];
                 },
                 "trick counts"},
        Breakage{"scores that do not add up", [](SimRound& r) { r.scores[0] += 1; },
                 "tricks minus target"},
        Breakage{"targets that are not 2, 3, 5",
                 [](SimRound& r) {
                     // 5 + 5 + 0 is ten just as 2 + 3 + 5 is, so a check of the sum alone would
                     // miss it.
                     r.targets = {5, 5, 0};
                 },
                 "targets"},
        Breakage{"no trump", [](SimRound& r) { r.trumpSuit = 5; }, "not a suit"}));

// A round whose exchange has an opponent pull from the player, so its replay can be broken.
SimRound roundWithAnOpponentsPull() {
    // Plays on from a fixed seed until the first exchange takes a card from seat 3, the player.
    // Only the first entry matters, because the breakages below change that one. It needs the
    // fixture's cleared state to find the same round each time.
    SeededRandom random(8);
    RoundSimulator simulator(random, false, 3);
    for (int round = 0; round < 100; ++round) {
        SimRound record = simulator.playRound();
        if (!record.exchanges.empty() && record.exchanges.front().giver == 3) {
            return record;
        }
    }
    // FAIL() cannot be used in a function that returns a value. The empty round returned next is
    // stopped by the caller's check for exchanges.
    ADD_FAILURE() << "no opponent pulled from the player in 100 rounds";
    return {};
}

// Kept apart from BrokenRound because these breakages need a round with a recorded pull, which a
// game's first round never has.
class BrokenExchange : public SimulatorTest, public ::testing::WithParamInterface<Breakage> {};

TEST_P(BrokenExchange, IsCaughtByTheChecker) {
    SimRound round = roundWithAnOpponentsPull();
    ASSERT_FALSE(round.exchanges.empty());
    ASSERT_FALSE(InvariantChecker::check(round));
    GetParam().breakIt(round);
    const auto fault = InvariantChecker::check(round);
    ASSERT_TRUE(fault) << GetParam().what;
    EXPECT_NE(fault->find(GetParam().reported), std::string::npos) << *fault;
}

// The opponents' own exchange moving a card, as the simulator once did: the hands at play no
// longer follow from the deal and the recorded pulls.
void swapBetweenOpponents(SimRound& r) {
    // Both hands keep their size and the deck stays whole, so only replaying the exchanges from
    // the deal can show that a card moved.
    std::swap(r.handsAtPlay[0][0], r.handsAtPlay[1][0]);
}

// The cases edit the first exchange or repeat it. Its given card came from the opponent's hand and
// its pulled card from the player's, so copying either over the other names a card that its
// supposed holder did not have before the pull.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenExchange,
    ::testing::Values(
        Breakage{"the opponents exchange a card between themselves", swapBetweenOpponents,
                 "no exchange gave it"},
        Breakage{"a pull the carries do not call for",
                 [](SimRound& r) { r.exchanges.push_back(r.exchanges.front()); },
                 "where the carries call for"},
        Breakage{
            "the player pulls where an opponent was to",
            [](SimRound& r) { std::swap(r.exchanges.front().puller, r.exchanges.front().giver); },
            "was to pull from seat"},
        Breakage{"a pulled card the player did not hold",
                 [](SimRound& r) { r.exchanges.front().pulled = r.exchanges.front().given; },
                 "did not hold the pulled card"},
        Breakage{"a return the opponent did not hold",
                 [](SimRound& r) { r.exchanges.front().given = r.exchanges.front().pulled; },
                 "not one the puller may give"}));

}  // namespace
}  // namespace th
