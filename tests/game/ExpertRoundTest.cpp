// Expert opponents at the table: every trump, card and return they choose is the Expert's answer
// to their own record of the round.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "TrickStepFixture.h"
#include "players/Bot.h"
#include "players/ExpertTable.h"
#include "players/RandomPlayerManager.h"
#include "shell/OpponentLevel.h"

namespace th {
namespace {

class ExpertRoundTest : public TrickStepFixture {
  protected:
    void SetUp() override {
        TrickStepFixture::SetUp();
        OpponentLevel::store(store, OpponentLevel::Level::Expert);
        ExpertTable::pace.budget.samples = 3;  // a small budget keeps the round quick
    }

    // The Expert the table uses for a seat, asked the same questions in the same order.
    ExpertStrategy& mirror(int seat) {
        auto& s = mirrors[seat];
        if (s == nullptr) {
            s = ExpertTable::expertFor(seat, true);
        }
        return *s;
    }

    // Steps the round to its end; each opponent's card is checked against the Expert's choice
    // from the hand it held and the plays it had seen just before.
    int playCheckingOpponents() {
        int checked = 0;
        std::array<std::vector<CardValue>, 2> hands;
        std::vector<Move> seen;
        while (tableNow() != nullptr && !TableState::isTerminal()) {
            for (int seat = 1; seat <= 2; ++seat) {
                hands[static_cast<std::size_t>(seat - 1)] = bot(seat)->cards();
            }
            seen = expertNow()->plays();
            step();
            const std::vector<Move>& now = expertNow()->plays();
            if (now.size() == seen.size() || now.back().playerID == 3) {
                continue;
            }
            const int seat = now.back().playerID;
            const SeatView view =
                buildSeatView(table(), seat, hands[static_cast<std::size_t>(seat - 1)], seen,
                              {TableState::getPlayerID(5), false}, expertNow()->exchanges());
            EXPECT_EQ(now.back().cardValue, mirror(seat).choosePlay(view).card)
                << "seat " << seat << " card " << now.size();
            ++checked;
        }
        return checked;
    }

    std::map<int, std::unique_ptr<ExpertStrategy>> mirrors;
};

TEST_F(ExpertRoundTest, ExpertOpponentsPlayTheExpertsChoiceForTheirOwnRecord) {
    openFirstRound();
    ASSERT_TRUE(expertNow()->playsSeat(1));
    EXPECT_EQ(playCheckingOpponents(), 20) << "ten cards from each opponent";
}

TEST_F(ExpertRoundTest, AnExpertOpponentNamesTheExpertsTrumpFromItsFirstFiveCards) {
    RandomPlayerManager::pOneName = "Ada Byron";
    RandomPlayerManager::pTwoName = "Alan Mathison";
    nextTargets({5, 2, 3});
    openTable();
    Bot& selector = *bot(1);
    ASSERT_TRUE(runUntil([&] { return table().trumpSuit != 0; }, 30.0, "the trump choice"));
    const std::vector<CardValue> five = selector.cards();
    ASSERT_EQ(five.size(), 5U) << "the rest of the deck comes after the choice";
    SeatView view = expertNow()->viewOf(table(), 1, five, true);
    EXPECT_EQ(table().trumpSuit, mirror(1).chooseTrump(view).suit);
}

TEST_F(ExpertRoundTest, AnExpertOpponentThatPullsHandsBackTheExpertsCardAmongItsGivableOnes) {
    RandomPlayerManager::pOneName = "Ada Byron";
    RandomPlayerManager::pTwoName = "Alan Mathison";
    recordRound({2, 3, 5}, {1, 0, -1});
    nextTargets({5, 2, 3});
    openTable();
    ASSERT_TRUE(runUntil([&] { return table().trumpSuit != 0; }, 30.0, "the trump choice"));
    // Seat 1 named trump first: the mirror asks the same question to stay in step.
    const SeatView first = expertNow()->viewOf(table(), 1, bot(1)->cards(), true);
    EXPECT_EQ(table().trumpSuit, mirror(1).chooseTrump(first).suit);
    BotStrategy before;
    while (expertNow()->exchanges().empty()) {
        before = *bot(1);
        driver->frame();
        ASSERT_LT(engine->frameCount(), 20000U) << "no exchange";
    }
    const ExchangeFact fact = expertNow()->exchanges().front();
    EXPECT_EQ(fact.puller, 1);
    EXPECT_EQ(fact.giver, 3);
    const std::vector<CardValue> candidates = before.returnCandidates(table().trumpSuit);
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), fact.given), candidates.end());
    SeatView view = buildSeatView(table(), 1, before.cards(), {}, {1, false}, {});
    view.tricks = {};
    EXPECT_EQ(fact.given, mirror(1).chooseGiveBack(view, 3, fact.pulled, candidates).card);
}

}  // namespace
}  // namespace th
