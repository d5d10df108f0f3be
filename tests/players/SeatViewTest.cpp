// The seat's record: what it holds, what was played and shown, and nothing it cannot see.
#include <gtest/gtest.h>

#include <vector>

#include "players/SeatView.h"
#include "table/TableState.h"

namespace th {
namespace {

constexpr int C = 1, D = 2, H = 3, S = 4;

class SeatViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TableState::resetClassState();
        TableState::tricksRequired = {2, 3, 5};
        table.trumpSuit = H;
    }
    TableState table;
};

TEST_F(SeatViewTest, VoidsComeFromThePlaysAndNotFromTheTablesGuessAboutTrumps) {
    // Seat 3 leads Clubs; seat 1 discards a Diamond; seat 2, last, discards a Spade. The table
    // takes seat 2 to hold no trump as well, which the play does not show.
    const std::vector<Move> plays{Move({C, 14}, 3), Move({D, 8}, 1), Move({S, 9}, 2)};
    for (const Move& m : plays) {
        table.recordMove(m.cardValue, m.playerID);
    }
    const std::vector<CardValue> hand{{H, 10}, {C, 9}};
    const SeatView view = buildSeatView(table, 3, hand, plays, {3, false}, {});
    EXPECT_TRUE(view.voids[0][C - 1]);
    EXPECT_TRUE(view.voids[1][C - 1]);
    EXPECT_FALSE(view.voids[1][H - 1]);
    EXPECT_FALSE(view.voids[2][C - 1]);
    EXPECT_EQ(view.hand, hand);
    EXPECT_EQ(view.trumpSuit, H);
    EXPECT_EQ(view.targets, (std::array<int, 3>{2, 3, 5}));
    EXPECT_TRUE(view.openTrick().empty());
    EXPECT_EQ(view.toMove(), 3);  // the Ace of the led suit took the trick
    EXPECT_EQ(view.handSize(1), 9);
}

TEST_F(SeatViewTest, TheOthersExchangesKeepNoCardsAndTheSeatsOwnAreFollowedToTheirHolders) {
    const std::vector<ExchangeFact> all{
        {3, 1, {S, 14}, {C, 8}},   // seat 3 pulls the Ace of Spades from seat 1, gives the 8
        {1, 2, {D, 13}, {D, 9}},   // between the opponents: seat 3 sees nothing of it
        {2, 3, {H, 12}, {C, 10}},  // seat 2 pulls the Queen of trumps from seat 3
    };
    const std::vector<Move> plays{Move({C, 8}, 1)};  // seat 1 has led the card it was given
    const std::vector<CardValue> hand{{S, 14}, {C, 10}};
    const SeatView view = buildSeatView(table, 3, hand, plays, {1, true}, all);
    ASSERT_EQ(view.exchanges.size(), 3u);
    EXPECT_EQ(view.exchanges[0], all[0]);
    EXPECT_EQ(view.exchanges[1], (ExchangeFact{1, 2, {}, {}})) << "seen to happen, no cards";
    EXPECT_EQ(view.exchanges[2], all[2]);
    // The 8 of Clubs went to seat 1 but is played; the Queen of Hearts is with seat 2.
    const std::vector<Move> held = view.knownHeld();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0], Move({H, 12}, 2));
    EXPECT_EQ(view.openTrick().size(), 1u);
    EXPECT_EQ(view.toMove(), 2);
    EXPECT_TRUE(view.call.deferred);
}

// Seat 1 hands the Ace of Spades to the player (seat 3) and gets the 8 of Clubs; the exchanges
// between the player and seat 2 happen out of seat 1's sight.
TEST_F(SeatViewTest, ACardIsKnownHeldOnlyUntilItsHolderExchangesOutOfTheSeatsSight) {
    const ExchangeFact seatOnePulled{3, 1, {S, 14}, {C, 8}};
    const ExchangeFact seatTwoPulls{2, 3, {D, 9}, {H, 8}};  // seat 2 pulls from the player
    const ExchangeFact playerPulls{3, 2, {D, 10}, {C, 9}};  // the player pulls from seat 2
    struct Case {
        const char* what;
        std::vector<ExchangeFact> facts;
        std::vector<Move> held;
    };
    const std::vector<Case> cases{
        {"seen last", {seatOnePulled}, {Move({S, 14}, 3)}},
        {"an exchange of the others before it", {seatTwoPulls, seatOnePulled}, {Move({S, 14}, 3)}},
        {"seat 2 pulls from the player after it", {seatOnePulled, seatTwoPulls}, {}},
        {"the player pulls from seat 2 after it", {seatOnePulled, playerPulls}, {}},
    };
    const std::vector<CardValue> hand{{C, 8}, {H, 14}};
    for (const Case& c : cases) {
        const SeatView view = buildSeatView(table, 1, hand, {}, {1, false}, c.facts);
        EXPECT_EQ(view.knownHeld(), c.held) << c.what;
        for (const ExchangeFact& e : view.exchanges) {
            if (e.puller != 1 && e.giver != 1) {
                EXPECT_TRUE(e.pulled.isNone() && e.given.isNone()) << c.what;
            }
        }
    }
}

}  // namespace
}  // namespace th
