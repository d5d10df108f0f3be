// The simulator and the table agree on the exchange: the same deal, carries and pulls leave the
// same hands, and an opponent's return is drawn from the same cards in both.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "players/Bot.h"
#include "players/CardSwap.h"
#include "players/User.h"
#include "screens/game/HandRowLayout.h"
#include "screens/game/SwapPanelLayout.h"
#include "seats/SeatsFixture.h"
#include "table/GameData.h"
#include "tools/sim/SimExchange.h"

namespace th {
namespace {

// Runs the same card exchange twice, once through the table's animated sequence and once through
// SimExchange, and compares the results. The fixture deals a hand set to the table, steps it frame
// by frame, taps for the player and records every pull with its return. The first test replays the
// recorded pulls in the simulator and expects equal moves, hands and counts. The second lets both
// sides choose freely over many runs and compares the sets of cards returned.
constexpr int kTrump = 4;
using Deal = std::array<std::vector<CardValue>, 3>;

// Trumps in Spades. Seat 1 may give only the Ten of Diamonds, so each of its returns follows
// from the pulls; seat 2 may give five low Clubs; the player may give any of its cards.
const Deal kDeal = {{
    {{4, 7}, {4, 8}, {4, 9}, {4, 10}, {4, 11}, {4, 12}, {4, 13}, {4, 14}, {1, 14}, {2, 10}},
    {{1, 8}, {1, 9}, {1, 10}, {1, 11}, {1, 12}, {1, 13}, {2, 13}, {2, 14}, {3, 13}, {3, 14}},
    {{2, 8}, {2, 9}, {2, 11}, {2, 12}, {3, 7}, {3, 8}, {3, 9}, {3, 10}, {3, 11}, {3, 12}},
}};
// Gives seat 2 the hand with the single givable card, so that its returns are forced when it is
// the one pulling. It copies from kDeal during start-up, so it must stay defined below it.
const Deal kSeatTwoNarrow = {{kDeal[1], kDeal[0], kDeal[2]}};
// Seat 1 holds nothing it may give: it hands back its lowest card, the Seven of Spades.
const Deal kNothingGivable = {{
    {{4, 7}, {4, 8}, {4, 9}, {4, 10}, {4, 11}, {4, 12}, {4, 13}, {4, 14}, {1, 14}, {2, 13}},
    {{1, 8}, {1, 9}, {1, 10}, {1, 11}, {1, 12}, {1, 13}, {2, 10}, {2, 14}, {3, 13}, {3, 14}},
    kDeal[2],
}};

// Takes a copy and puts it in the order of User's own comparator, so two hands compare equal
// whatever order their cards were added in.
std::vector<CardValue> sorted(std::vector<CardValue> cards) {
    std::sort(cards.begin(), cards.end(), User::ArrangeCardValues{});
    return cards;
}

SimSeats seated(const Deal& deal) {
    SimSeats seats;
    for (std::size_t s = 0; s < seats.size(); ++s) {
        // Seats are numbered from 1 while the array starts at 0: seats[2] is the player's seat 3.
        seats[s].playerID = static_cast<int>(s) + 1;
        for (CardValue c : deal[s]) {
            seats[s].add(c);
        }
    }
    return seats;
}

// Wraps a plain list of cards in a BotStrategy so that its rules for giving cards can be asked
// about that hand, including the player's.
BotStrategy holding(const std::vector<CardValue>& hand) {
    BotStrategy seat;
    for (CardValue c : hand) {
        seat.add(c);
    }
    return seat;
}

class ExchangeAgreementTest : public SeatsFixture {
  protected:
    // The first two hands go to the opponents and the third to the player, the same order that
    // seated uses for the simulator.
    void deal(const Deal& cards) {
        openTable();
        table().trumpSuit = kTrump;
        giveBot(1, cards[0]);
        giveBot(2, cards[1]);
        giveUser(cards[2]);
    }

    // The table's own exchange for the carries, the player pulling panel slots in turn and
    // handing back as the simulator's seat 3 does; every card that changed hands, in order.
    std::vector<CardExchange> runTable(const std::array<int, 3>& carries) {
        TableState::tricksRequired = {2, 3, 5};
        // These counts are static and outlive the run: the test reads them afterwards and compares
        // them with the counts the simulator was given. They must be set before the sequence
        // starts.
        GameData::tricksTaken = carries;
        table().playerToMove = 3;  // the player leads afterwards, so no opponent plays a card
        const SequenceHandle run = table().startSequence(table().swapCards());
        std::vector<CardExchange> seen;
        // Clears the tap count and any half-recorded pull left by an earlier run of the same test.
        watching_ = {};
        // The frame limit turns an exchange that never finishes into a failed expectation instead
        // of a hung test.
        for (int frame = 0; frame < 20000 && engine->sequences().isRunning(run); ++frame) {
            // Looks before the frame advances, so a card is read from its slot before the exchange
            // can replace it.
            watch(seen);
            driver->frame();
        }
        EXPECT_FALSE(engine->sequences().isRunning(run)) << "the exchange never ended";
        return seen;
    }

    [[nodiscard]] int opponentSeat() { return swap().bot == table().playerManagers[0] ? 1 : 2; }

  private:
    // What has to be remembered between frames: an exchange is seen in two halves, the pull first
    // and the return some frames later.
    struct Watch {
        int panelTaps = 0;
        CardExchange pending;
        int pulledSlot = -1;  // the player's slot an opponent is pulling
    };

    // Called once per frame, it acts as a small state machine. On the player's turn it hands over
    // to playerTurn. On an opponent's turn it notes the selected slot when a selection appears,
    // and completes the record when the selection is empty again.
    void watch(std::vector<CardExchange>& seen) {
        CardSwap& s = swap();
        if (s.canPlay) {
            return;
        }
        if (s.playerLeads()) {
            playerTurn(s, seen);
        } else if (watching_.pulledSlot < 0 && s.canGive && !s.selectedCardsValue.empty()) {
            watching_.pulledSlot = s.selectedCardsValue.back();
            // The pulled card is read now, because the same slot is read again later for the card
            // that was handed back.
            watching_.pending = {opponentSeat(), 3, user().slotValue(watching_.pulledSlot), {}};
        } else if (watching_.pulledSlot >= 0 && s.selectedCardsValue.empty()) {
            // The selection has been cleared, so this slot now shows the opponent's return.
            watching_.pending.given = user().slotValue(watching_.pulledSlot);
            seen.push_back(watching_.pending);
            // Back to no slot, or a second pull by the same opponent would never be noticed.
            watching_.pulledSlot = -1;
        }
    }

    void playerTurn(CardSwap& s, std::vector<CardExchange>& seen) {
        if (s.canSelect) {
            // The first pull taps slot 0 and the second slot 3; the remainder keeps later taps
            // inside the panel.
            const int slot = (watching_.panelTaps++ * 3) % CardSwap::kSlots;
            // The pulled card is noted before the tap, while the panel slot still shows it.
            watching_.pending = {3, opponentSeat(), s.slotValue(slot), {}};
            ASSERT_TRUE(driver->tap(SwapPanelLayout::slotName(slot)).ok);
        } else if (s.canGive) {
            // Asks the bot's own rule for the card to return, so that the player's choice matches
            // what the simulator does for seat 3.
            const CardValue given = holding(user().myHand).lowestGivableCard(kTrump);
            for (int i = 0; i < User::kSlots; ++i) {
                if (user().slotValue(i) == given) {
                    watching_.pending.given = given;
                    seen.push_back(watching_.pending);
                    ASSERT_TRUE(driver->tap(HandRowLayout::slotName(i)).ok);
                    return;
                }
            }
            ADD_FAILURE() << "the card to give back is on no hand slot";
        }
    }

    Watch watching_;
};

// Carries are listed by seat. A positive number is how many cards that seat pulls, a negative one
// how many are pulled from it, and in these cases the three add up to zero.
struct Agreement {
    const char* what;
    const Deal* deal;
    std::array<int, 3> carries;
};

TEST_F(ExchangeAgreementTest, TheSamePullsLeaveTheSameHandsAtTheTableAndInTheSimulator) {
    // In the case with carries 1, -3, 2 the player takes two from seat 2, which leaves 1, -1, 0
    // for the opponents to settle between themselves. Where an opponent pulls from the player, the
    // deal gives that opponent a forced return, so a random choice cannot make the two sides
    // differ.
    const Agreement cases[] = {
        {"the player pulls two from seat 1", &kDeal, {-2, 0, 2}},
        {"the player pulls one from each opponent", &kDeal, {-1, -1, 2}},
        {"the player pulls two from seat 2, then the opponents swap one", &kDeal, {1, -3, 2}},
        {"seat 1 pulls two from the player", &kDeal, {2, 0, -2}},
        {"seat 1 pulls two, then the opponents swap one", &kDeal, {3, -1, -2}},
        {"seat 2 pulls two from the player", &kSeatTwoNarrow, {0, 2, -2}},
        {"seat 1 with nothing it may give pulls one", &kNothingGivable, {1, 0, -1}},
        {"only the opponents swap, one card", &kDeal, {1, -1, 0}},
        {"only the opponents swap, three cards", &kDeal, {-3, 3, 0}},
    };
    for (const Agreement& c : cases) {
        SCOPED_TRACE(c.what);
        deal(*c.deal);
        const std::vector<CardExchange> atTable = runTable(c.carries);

        std::size_t next = 0;
        const auto tablePulls = [&](const SwapPlan::Step&, const BotStrategy&) {
            // If the simulator asks for more pulls than the table made, it gets a blank card, and
            // the comparison below fails instead of reading past the end.
            return next < atTable.size() ? atTable[next++].pulled : CardValue{};
        };
        SeededRandom simRandom(1);
        SimSeats seats = seated(*c.deal);
        // A copy, because the run changes the counts and the case's own carries are still needed
        // below.
        auto counts = c.carries;
        const auto inSim = SimExchange(simRandom, kTrump).run(counts, seats, tablePulls);

        EXPECT_EQ(inSim, atTable);
        EXPECT_EQ(sorted(seats[0].cards()), botCards(1));
        EXPECT_EQ(sorted(seats[1].cards()), botCards(2));
        EXPECT_EQ(sorted(seats[2].cards()), sorted(user().myHand));
        EXPECT_EQ(GameData::tricksTaken, counts);
        if (c.carries[2] == 0) {
            EXPECT_TRUE(atTable.empty()) << "the opponents' own exchange moves no card";
            EXPECT_EQ(botCards(1), sorted((*c.deal)[0]));
        }
    }
}

TEST_F(ExchangeAgreementTest, AnOpponentsReturnIsDrawnFromTheSameCardsAtTheTableAndInTheSimulator) {
    const std::vector<CardValue> candidates = holding(kDeal[1]).returnCandidates(kTrump);
    ASSERT_EQ(candidates.size(), 5U);
    // Cards are stored as suit and rank pairs in vectors, which already have the ordering a set
    // needs.
    std::set<std::vector<int>> atTable;
    std::set<std::vector<int>> inSim;
    // If the five cards are drawn evenly, the chance of one given card not appearing in 40 runs is
    // 0.8 to the power 40, about 1 in 7500.
    for (int run = 1; run <= 40; ++run) {
        deal(kDeal);
        const auto seen = runTable({0, 1, -1});
        ASSERT_EQ(seen.size(), 1U);
        atTable.insert({seen[0].given.suit, seen[0].given.rank});

        SeededRandom simRandom(static_cast<std::uint64_t>(run));
        SimSeats seats = seated(kDeal);
        std::array<int, 3> counts{0, 1, -1};
        // No pull chooser is passed here, so the simulator picks the pulled card itself.
        const auto moved = SimExchange(simRandom, kTrump).run(counts, seats);
        ASSERT_EQ(moved.size(), 1U);
        inSim.insert({moved[0].given.suit, moved[0].given.rank});
    }
    std::set<std::vector<int>> expected;
    for (CardValue c : candidates) {
        expected.insert({c.suit, c.rank});
    }
    // Equality checks both directions: a candidate that never came up fails the test just as a
    // card outside the list does.
    EXPECT_EQ(atTable, expected);
    EXPECT_EQ(inSim, expected);
}

}  // namespace
}  // namespace th
